#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The options of the blockisle program.
struct CommandLine {
    bool help = false;
    bool headless = false;
    bool mute = false;
    bool ads = true;  // --ads off: every ad request fails to load
    std::optional<long> frames;
    std::optional<uint64_t> seed;
    std::string scene;  // empty: the menu
    // Continue the kept world (a new one when there is none), as the menu's Continue does.
    bool continueWorld = false;
    std::string inputFile;
    std::string reportFile;
    std::string screenshotFile;
    int width = 1280, height = 720;
    // Soak runs: a seeded random player, and checks of the game's state every frame.
    std::optional<uint64_t> randomInput;
    bool travel = false;  // the random player walks one way instead of roaming
    bool soak = false;
    // The weather a world starts in ("sun", "cloudy", "rain", "thunderstorm", "snow"); empty:
    // drawn at random.
    std::string weather;
    // Player options for this run, "key=value" each, checked against the options' ranges.
    std::vector<std::string> sets;

    // Parses argv; on a bad option or value returns nothing and sets `error` to one line naming it.
    static std::optional<CommandLine> Parse(int argc, const char* const* argv, std::string& error);
    static std::string Usage();
};
