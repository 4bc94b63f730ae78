#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "options/Options.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

class OptionsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("blockisle-options-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "options.json").string();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    void TearDown() override {
        fs::remove_all(dir);
        engine::Log::SetEcho(true);
    }
    void Write(const std::string& content) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }
    std::string Read() {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int LogLinesNaming(const std::string& what) {
        int n = 0;
        for (const auto& l : engine::Log::Lines()) n += l.find(what) != std::string::npos;
        return n;
    }
    static void ExpectDefaults(const Options& o) {
        for (int k = 0; k < Options::kKeyCount; ++k)
            EXPECT_EQ(o.Get(Options::Key(k)), Options::Describe(Options::Key(k)).defaultValue)
                << Options::Describe(Options::Key(k)).name;
    }
    fs::path dir;
    std::string path;
};

TEST_F(OptionsFile, MissingFileIsTheDefaultsAndIsNotWrittenUntilAChange) {
    Options o;
    EXPECT_TRUE(o.Load(path));
    ExpectDefaults(o);
    EXPECT_EQ(o.viewDistance(), 0);  // the world follows the camera as designed
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(engine::Log::Lines().empty());

    o.Set(Options::kViewDistance, 6);
    o.Set(Options::kInvertLook, 1);
    o.Set(Options::kVolumeAmbient, 0.25);
    Options again;
    EXPECT_TRUE(again.Load(path));
    EXPECT_EQ(again.viewDistance(), 6);
    EXPECT_TRUE(again.invertLook());
    EXPECT_FLOAT_EQ(again.volumeAmbient(), 0.25f);
    EXPECT_FLOAT_EQ(again.fov(), 60.0f);
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename(), "options.json");  // the temporary file was renamed
}

TEST_F(OptionsFile, DamagedFileReadsAsDefaultsWithOneLineAndIsLeftAsItWas) {
    const std::string full = "{\n  \"view_distance\": 6,\n  \"fov\": 80\n}\n";
    const std::string cases[] = {
        full.substr(0, full.size() / 2),   // truncated mid-write
        "",                                // empty
        "view_distance=6\n",               // not JSON
        "[6, 80]",                         // JSON, but no object
        "{\"view_distance\": \"far\"}",    // wrong type
        "{\"fov\": 80, \"show_fps\": 1}",  // a number where a switch belongs
        "{\"fov\": 1e300}",                // huge
        "{\"view_distance\": 99999999999999999999999}",
        "{\"fov\": 1e999}",
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        Write(content);
        engine::Log::Clear();
        Options o;
        o.Set(Options::kFov, 90);  // a value from before must not survive the load
        EXPECT_FALSE(o.Load(path));
        EXPECT_TRUE(o.damaged());
        ExpectDefaults(o);
        EXPECT_EQ(engine::Log::Lines().size(), 1u);
        EXPECT_EQ(LogLinesNaming(path), 1);
        EXPECT_EQ(Read(), content);  // kept for the player to look at or mend
    }
    // Changing an option is what replaces it.
    Options o;
    o.Load(path);
    o.Set(Options::kShowFps, 1);
    Options again;
    EXPECT_TRUE(again.Load(path));
    EXPECT_TRUE(again.showFps());
}

TEST_F(OptionsFile, UnreadableFileReadsAsDefaults) {
    fs::create_directories(path);  // a folder where the file belongs
    Options o;
    EXPECT_FALSE(o.Load(path));
    ExpectDefaults(o);
    EXPECT_EQ(LogLinesNaming(path), 1);
    EXPECT_TRUE(fs::is_directory(path));
}

// What stands at the path is looked at before it is read: a FIFO hung the start, a device was
// read until memory ran out.
TEST_F(OptionsFile, OnlyAPlainFileOfAFewKilobytesIsRead) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    std::ofstream((dir / "huge.json").string())
        << "{\"fov\": 80" << std::string(64 * 1024, ' ') << "}";
    const std::pair<std::string, std::string> cases[] = {
        {path, path + ": is a FIFO, not a plain file"},
        {"/dev/zero", "/dev/zero: is a device, not a plain file"},
        {(dir / "huge.json").string(), "huge.json: is larger than"},
    };
    for (const auto& [at, why] : cases) {
        SCOPED_TRACE(at);
        engine::Log::Clear();
        Options o;
        EXPECT_FALSE(o.Load(at));
        ExpectDefaults(o);
        ASSERT_EQ(engine::Log::Lines().size(), 1u);
        EXPECT_NE(engine::Log::Lines()[0].find(why), std::string::npos) << engine::Log::Lines()[0];
    }
    EXPECT_TRUE(fs::is_fifo(path));
}

// A link stays a link, as with the settings and the report; what a killed run left beside the
// file goes at the next start.
TEST_F(OptionsFile, SavingWritesThroughALinkAndStaleTemporariesGo) {
    const fs::path kept = dir / "kept" / "options.json";
    fs::create_directories(kept.parent_path());
    std::ofstream(kept) << "{\"fov\": 70}";
    fs::create_symlink(kept, path);
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const fs::path stale = path + ".tmp" + std::to_string(dead);
    std::ofstream(stale) << "{";

    Options o;
    EXPECT_TRUE(o.Load(path));
    EXPECT_FLOAT_EQ(o.fov(), 70.0f);
    EXPECT_FALSE(fs::exists(stale));
    o.Set(Options::kFov, 85);
    EXPECT_TRUE(fs::is_symlink(path));
    Options again;
    EXPECT_TRUE(again.Load(kept.string()));
    EXPECT_FLOAT_EQ(again.fov(), 85.0f);

    // A write that fails names the file, never the temporary one.
    std::ofstream(dir / "plain") << "";
    const std::string below = (dir / "plain" / "options.json").string();
    Options lost;
    lost.Load(below);
    engine::Log::Clear();
    lost.Set(Options::kFov, 90);
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_EQ(engine::Log::Lines()[0], "options: " + below + ": cannot create (Not a directory)");
}

TEST_F(OptionsFile, OutOfRangeValuesAreClampedWithOneLine) {
    Write(
        "{\"view_distance\": 40, \"fov\": 10, \"volume_master\": -2, \"ui_scale\": 1.5,"
        " \"later_key\": 3}");
    Options o;
    EXPECT_TRUE(o.Load(path));
    EXPECT_EQ(o.viewDistance(), 12);
    EXPECT_FLOAT_EQ(o.fov(), 40.0f);
    EXPECT_FLOAT_EQ(o.volumeMaster(), 0.0f);
    EXPECT_FLOAT_EQ(o.uiScale(), 1.5f);
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    const std::string& line = engine::Log::Lines()[0];
    for (const char* key : {"view_distance", "fov", "volume_master"})
        EXPECT_NE(line.find(key), std::string::npos) << key;
    EXPECT_EQ(line.find("ui_scale"), std::string::npos);
}

TEST_F(OptionsFile, AFileFromBeforeTheControllerKeyReadsItAsTheDefault) {
    Write("{\"sensitivity_touch\": 3, \"sensitivity_mouse\": 8, \"invert_look\": true}");
    Options o;
    EXPECT_TRUE(o.Load(path));
    EXPECT_FALSE(o.damaged());
    EXPECT_TRUE(engine::Log::Lines().empty());
    EXPECT_FLOAT_EQ(o.sensitivityController(), 5.0f);
    EXPECT_FLOAT_EQ(o.sensitivityMouse(), 8.0f);
    o.Set(Options::kSensitivityController, 2);
    Options again;
    EXPECT_TRUE(again.Load(path));
    EXPECT_FLOAT_EQ(again.sensitivityController(), 2.0f);
    EXPECT_FLOAT_EQ(again.sensitivityTouch(), 3.0f);
}

TEST_F(OptionsFile, OverridesApplyForTheRunAndAreNeverWritten) {
    Write("{\"fov\": 70}");
    Options o;
    o.Load(path);
    std::string error;
    ASSERT_TRUE(o.ApplyOverride("fov=90", error)) << error;
    ASSERT_TRUE(o.ApplyOverride("show_fps=true", error)) << error;
    EXPECT_FLOAT_EQ(o.fov(), 90.0f);
    EXPECT_TRUE(o.showFps());
    o.Set(Options::kVolumeMaster, 0.5);
    Options again;
    again.Load(path);
    EXPECT_FLOAT_EQ(again.fov(), 70.0f);  // the stored value, not the override
    EXPECT_FALSE(again.showFps());
    EXPECT_FLOAT_EQ(again.volumeMaster(), 0.5f);
    // Changing an overridden option on the screen takes the player's value.
    o.Set(Options::kFov, 75);
    EXPECT_FLOAT_EQ(o.fov(), 75.0f);

    o.ResetAndSave();
    ExpectDefaults(o);
    again.Load(path);
    ExpectDefaults(again);
}

TEST(OptionsOverride, BadKeysAndValuesAreNamed) {
    struct Case {
        const char* assignment;
        const char* named;
    };
    const Case cases[] = {
        {"far=3", "far"},
        {"view_distance", "view_distance"},
        {"view_distance=13", "view_distance"},
        {"view_distance=2.5", "view_distance"},
        {"view_distance=-1", "view_distance"},
        {"fov=wide", "wide"},
        {"fov=60deg", "60deg"},
        {"fov=nan", "fov"},
        {"invert_look=yes", "invert_look"},
        {"volume_master=", "volume_master"},
    };
    for (const Case& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(o.ApplyOverride(c.assignment, error)) << c.assignment;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.assignment << ": " << error;
        EXPECT_EQ(o.viewDistance(), 0);
    }
    Options o;
    std::string error;
    EXPECT_TRUE(o.ApplyOverride("view_distance=8", error));
    EXPECT_TRUE(o.ApplyOverride("invert_look=false", error));
    EXPECT_TRUE(o.ApplyOverride("volume_effects=0", error));
    EXPECT_EQ(o.viewDistance(), 8);
    EXPECT_FALSE(o.invertLook());
    EXPECT_FLOAT_EQ(o.volumeEffects(), 0.0f);
}

TEST(OptionsOverride, HelpListsEveryKeyWithItsRange) {
    const std::string help = Options::HelpText();
    for (int k = 0; k < Options::kKeyCount; ++k)
        EXPECT_NE(help.find(Options::Describe(Options::Key(k)).name), std::string::npos);
    EXPECT_NE(help.find("view_distance          0 to 12"), std::string::npos) << help;
    EXPECT_NE(help.find("as designed"), std::string::npos);
}

}  // namespace
