#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The options of the blockisle program.
struct CommandLine {
    bool help = false;
    bool headless = false;
    bool mute = false;
    bool ads = true;  // --ads off: every ad request fails to load
    std::optional<long> frames;
    std::optional<uint64_t> seed;
    std::string scene;  // empty: the menu
    std::string inputFile;
    std::string reportFile;
    std::string screenshotFile;
    int width = 1280, height = 720;

    // Parses argv; on a bad option or value returns nothing and sets `error` to one line naming it.
    static std::optional<CommandLine> Parse(int argc, const char* const* argv, std::string& error);
    static std::string Usage();
};
