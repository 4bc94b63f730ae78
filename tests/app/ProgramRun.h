#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

// Runs the real program in a fresh data folder of its own, with its output kept for the test.
class ProgramRun : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("blockisle-" + std::string(test->test_suite_name()) + "-" +
               std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The program's exit status with `args`, after `env` (assignments or an `env` command).
    int Exec(const std::string& args, const std::string& env = "") {
        const std::string cmd = env + " XDG_DATA_HOME='" + dir.string() +
                                "' '" BLOCKISLE_BINARY "' " + args + " >'" +
                                (dir / "out.txt").string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // What the last run wrote to standard output and standard error.
    std::string Output() {
        std::ifstream in(dir / "out.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path dir;
};
