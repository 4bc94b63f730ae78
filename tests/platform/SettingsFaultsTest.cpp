#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace fs = std::filesystem;
using engine::Settings;

namespace {

class SettingsFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("blockisle-settings-faults-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.txt").string();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    void TearDown() override {
        ::chmod(path.c_str(), 0644);
        fs::remove_all(dir);
        engine::Log::SetEcho(true);
    }
    void WriteFile(const std::string& bytes) {
        fs::remove_all(path);
        std::ofstream(path, std::ios::binary) << bytes;
    }
    int LogLinesMentioning(const std::string& what) {
        int n = 0;
        for (const auto& l : engine::Log::Lines()) n += l.find(what) != std::string::npos;
        return n;
    }
    fs::path dir;
    std::string path;
};

TEST_F(SettingsFaults, WindowsLineEndsAreAccepted) {
    WriteFile("FirstTimeApp=1\r\nOther=-3\r\n");
    Settings s(path);
    EXPECT_EQ(s.GetInt("FirstTimeApp"), 1);
    EXPECT_EQ(s.GetInt("Other"), -3);
    EXPECT_EQ(LogLinesMentioning("settings"), 0);
}

// Each damaged file reads as defaults, is reported once (honestly: nothing claims a rewrite
// that does not happen) and is replaced by the next stored setting.
TEST_F(SettingsFaults, DamagedFilesReadAsDefaultsAndAreReplacedOnTheNextWrite) {
    std::mt19937 rng(7);
    std::string noise(300, '\0');
    for (char& c : noise) c = static_cast<char>(rng());
    const std::string cases[] = {
        "FirstTimeApp=1\nOth",                 // cut off mid-write
        std::string(512, '\0'),                // a block of zeros
        noise,                                 // random bytes
        "FirstTimeApp=99999999999999999999\n"  // a number no int holds
    };
    for (const std::string& bytes : cases) {
        WriteFile(bytes);
        engine::Log::Clear();
        {
            Settings s(path);
            EXPECT_EQ(s.GetInt("FirstTimeApp", 5), 5);
            EXPECT_EQ(s.GetInt("Other", 6), 6);
            EXPECT_EQ(LogLinesMentioning("is damaged"), 1);
            EXPECT_EQ(LogLinesMentioning("rewritten"), 0);
            s.SetInt("FirstTimeApp", 2);
        }
        Settings again(path);
        EXPECT_EQ(again.GetInt("FirstTimeApp"), 2);
        EXPECT_EQ(LogLinesMentioning("is damaged"), 1);
    }
}

// A FIFO in the file's place hung the game at the Play click, waiting for a writer.
TEST_F(SettingsFaults, AFifoOrAHugeFileIsRefusedWithOneLine) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    {
        Settings s(path);
        EXPECT_EQ(s.GetInt("FirstTimeApp", 4), 4);
        EXPECT_EQ(LogLinesMentioning(path + ": is a FIFO, not a plain file"), 1);
    }
    fs::remove(path);
    WriteFile("FirstTimeApp=1\n" + std::string(1 << 20, '\n'));
    engine::Log::Clear();
    Settings s(path);
    EXPECT_EQ(s.GetInt("FirstTimeApp", 4), 4);
    EXPECT_EQ(LogLinesMentioning("is larger than"), 1);
}

TEST_F(SettingsFaults, UnreadableFileOrADirectoryIsReportedOnce) {
    fs::create_directories(path);
    {
        Settings s(path);
        EXPECT_EQ(s.GetInt("FirstTimeApp", 4), 4);
        EXPECT_EQ(s.GetInt("Other", 4), 4);
        EXPECT_EQ(LogLinesMentioning("is a directory"), 1);
    }
    fs::remove_all(path);
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    WriteFile("FirstTimeApp=1\n");
    ::chmod(path.c_str(), 0);
    engine::Log::Clear();
    Settings s(path);
    EXPECT_EQ(s.GetInt("FirstTimeApp", 4), 4);
    EXPECT_EQ(LogLinesMentioning("cannot read"), 1);
}

}  // namespace
