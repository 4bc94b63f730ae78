#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/runtime/Engine.h"
#include "tests/support/FreshState.h"

// A data folder of the running test's own: the stored settings and the save beside them.
class SaveFolderTest : public FreshStateTest {
  protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = std::filesystem::path(::testing::TempDir()) /
              ("blockisle-save-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        FreshStateTest::TearDown();
    }
    engine::Engine::Options Options(uint64_t seed) const {
        return {.seed = seed, .settingsPath = (dir / "settings.txt").string()};
    }
    std::string SavePath() const { return (dir / "world.json").string(); }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void WriteText(const std::filesystem::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }

    std::filesystem::path dir;
};
