#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/runtime/Engine.h"

// The options of an engine for a test: a fixed seed and a stored-settings file of the running
// test's own (in a folder of the test temporary folder named after the test, emptied first), so
// that no test reads or writes the user's settings or another test's.
inline engine::Engine::Options TestEngineOptions(uint64_t seed = 1) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
    for (char& c : name)
        if (c == '/') c = '_';
    // A folder of its own: the files kept beside the settings (options, the kept world) are the
    // test's own too.
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                      ("blockisle-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return {.seed = seed, .settingsPath = (dir / "settings.txt").string()};
}
