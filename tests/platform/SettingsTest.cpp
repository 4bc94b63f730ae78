#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <pwd.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace fs = std::filesystem;
using engine::Settings;

namespace {

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("blockisle-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        path = (dir / "nested" / "settings.txt").string();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    void TearDown() override {
        fs::remove_all(dir);
        engine::Log::SetEcho(true);
    }
    int LogLinesMentioning(const std::string& what) {
        int n = 0;
        for (const auto& l : engine::Log::Lines()) n += l.find(what) != std::string::npos;
        return n;
    }
    fs::path dir;
    std::string path;
};

TEST_F(SettingsFile, RoundTripsThroughTheFile) {
    {
        Settings s(path);
        EXPECT_EQ(s.GetInt("FirstTimeApp", 7), 7);  // missing file: default, no complaint
        s.SetInt("FirstTimeApp", 1);
        s.SetInt("Other", -42);
    }
    Settings again(path);
    EXPECT_EQ(again.GetInt("FirstTimeApp"), 1);
    EXPECT_EQ(again.GetInt("Other"), -42);
    EXPECT_FALSE(again.HasKey("Missing"));
    again.DeleteKey("Other");
    EXPECT_FALSE(Settings(path).HasKey("Other"));
    EXPECT_EQ(Settings(path).GetInt("FirstTimeApp"), 1);
    EXPECT_EQ(LogLinesMentioning("settings"), 0);
    for (const auto& e : fs::directory_iterator(fs::path(path).parent_path()))
        EXPECT_EQ(e.path().filename(), "settings.txt");  // no temporary file left behind
}

TEST_F(SettingsFile, DamagedFileReadsEmptyIsReportedOnceAndIsReplaced) {
    const char* damaged[] = {"FirstTimeApp=abc\n", "=3\n", "\x01\x02\x03garbage",
                             "FirstTimeApp=99999999999\n", "Other=4\nFirstTimeApp=abc\nMore=2\n"};
    for (const char* content : damaged) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
        engine::Log::Clear();
        Settings s(path);
        EXPECT_EQ(s.GetInt("FirstTimeApp", 5), 5) << content;
        EXPECT_EQ(s.GetInt("FirstTimeApp", 5), 5);
        EXPECT_FALSE(s.HasKey("Other") || s.HasKey("More")) << content;  // no line is trusted
        EXPECT_EQ(LogLinesMentioning("damaged"), 1) << content;
        s.SetInt("FirstTimeApp", 1);
        EXPECT_EQ(Settings(path).GetInt("FirstTimeApp"), 1);
    }
}

TEST_F(SettingsFile, DefaultPathFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(Settings::DefaultPath(), "/tmp/xdg-test/blockisle/settings.txt");
    setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
    EXPECT_NE(Settings::DefaultPath().find("/.local/share/blockisle/settings.txt"),
              std::string::npos);
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

// With neither variable set the data went to ./.local/share of whatever folder the game was
// started in: the home folder the system knows for the user is used instead.
TEST_F(SettingsFile, WithoutHomeTheUsersHomeFolderIsUsed) {
    const char* names[] = {"HOME", "XDG_DATA_HOME"};
    std::optional<std::string> saved[2];
    for (int i = 0; i < 2; ++i) {
        if (const char* v = std::getenv(names[i])) saved[i] = v;
        unsetenv(names[i]);
    }
    const passwd* pw = ::getpwuid(::getuid());
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(Settings::DefaultPath(),
              (fs::path(pw->pw_dir) / ".local/share/blockisle/settings.txt").string());
    setenv("HOME", "relative", 1);  // not absolute either
    EXPECT_EQ(Settings::DefaultPath(),
              (fs::path(pw->pw_dir) / ".local/share/blockisle/settings.txt").string());
    for (int i = 0; i < 2; ++i)
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
}

TEST_F(SettingsFile, UnwritableLocationDoesNotCrash) {
    Settings s("/proc/blockisle-cannot-write/settings.txt");
    s.SetInt("FirstTimeApp", 1);  // reported, value kept in memory
    EXPECT_EQ(s.GetInt("FirstTimeApp"), 1);
    EXPECT_GE(LogLinesMentioning("settings"), 1);
}

}  // namespace
