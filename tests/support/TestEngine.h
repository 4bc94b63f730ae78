#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/Engine.h"

// The options of an engine for a test: a fixed seed and a stored-settings file of the running
// test's own (in the test temporary folder, named after the test, removed first), so that no test
// reads or writes the user's settings or another test's.
inline engine::Engine::Options TestEngineOptions(uint64_t seed = 1) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
    for (char& c : name)
        if (c == '/') c = '_';
    const std::string path = ::testing::TempDir() + "blockisle-" + name + ".settings";
    std::remove(path.c_str());
    return {.seed = seed, .settingsPath = path};
}
