#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// The program run the way a hostile user or a long-running player would.
class HostileRun : public ProgramRun {
  protected:
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return "'" + (dir / name).string() + "'";
    }
    nlohmann::json Report(const fs::path& path) {
        std::ifstream in(path);
        return nlohmann::json::parse(in, nullptr, false);
    }
};

TEST_F(HostileRun, HugeLookInputLeavesThePlayerInTheWorld) {
    const std::string input = Write("in.json", R"({"events": [
        {"frame": 0, "axis": "Vertical", "value": 1},
        {"frame": 400, "axis": "Mouse X", "value": 3e38}, {"frame": 400, "axis": "Mouse Y", "value": -3e38}]})");
    const fs::path report = dir / "r.json";
    ASSERT_EQ(Exec("--headless --scene Game --seed 1 --frames 700 --input " + input +
                   " --report '" + report.string() + "'"),
              0)
        << Output();
    const auto j = Report(report);
    ASSERT_TRUE(j["player"]["position"].is_array()) << j.dump();
    for (const auto& v : j["player"]["position"]) EXPECT_TRUE(v.is_number()) << j.dump();
}

TEST_F(HostileRun, OutputPathsThatAreNoPlainFileAreNeverReplaced) {
    const fs::path target = dir / "kept.json";
    std::ofstream(target) << "{}";
    const fs::path link = dir / "report-link.json";
    fs::create_symlink(target, link);
    ASSERT_EQ(Exec("--headless --frames 2 --report '" + link.string() + "'"), 0) << Output();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Report(target)["frames"], 2);
    EXPECT_EQ(Exec("--headless --frames 2 --report /dev/null"), 0) << Output();
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(HostileRun, FailedWritesExitNonZeroNamingThePath) {
    // The off-screen renderer keeps a few allocations until exit; leaks are not the point here.
    const std::string env = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1";
    EXPECT_EQ(Exec("--screenshot /dev/full --size 64x64", env), 1);
    EXPECT_NE(Output().find("/dev/full: cannot write (No space left on device)"), std::string::npos)
        << Output();
    EXPECT_EQ(Exec("--headless --frames 1 --report /dev/full"), 1);
    EXPECT_NE(Output().find("/dev/full: cannot write"), std::string::npos) << Output();
}

// A soak that quits passed as if it had played all its frames.
TEST_F(HostileRun, ASoakThatEndsBeforeItsFramesFails) {
    // Quit on the menu of a 1280x720 headless run.
    const std::string input = Write("quit.json", R"({"events": [
        {"frame": 2, "pointer": 0, "down": true, "x": 640, "y": 545},
        {"frame": 4, "pointer": 0, "down": false, "x": 640, "y": 545}]})");
    const fs::path report = dir / "r.json";
    const std::string run =
        "--headless --frames 100000 --input " + input + " --report '" + report.string() + "'";
    EXPECT_EQ(Exec(run), 0) << Output();  // without --soak, quitting is a way to end
    EXPECT_EQ(Report(report)["ended"], "quit");
    EXPECT_EQ(Exec(run + " --soak"), 1) << Output();
    EXPECT_NE(Output().find("blockisle: soak: frame 5: end: the run ended before frame 100000 "
                            "(the game quit)"),
              std::string::npos)
        << Output();
    const auto j = Report(report);
    EXPECT_EQ(j["ended"], "quit");
    EXPECT_EQ(j["frames"], 5);
    ASSERT_EQ(Exec("--headless --frames 3 --report '" + report.string() + "'"), 0);
    EXPECT_EQ(Report(report)["ended"], "frames");
}

// What stands where the game keeps its files is looked at before it is read: a FIFO hung the
// start (options) or the Play click (settings), a device was read until memory ran out.
TEST_F(HostileRun, StoredFilesThatAreNoPlainFileNeitherHangNorFillMemory) {
    fs::create_directories(dir / "blockisle");
    ASSERT_EQ(::mkfifo((dir / "blockisle" / "options.json").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "blockisle" / "settings.txt").c_str(), 0600), 0);
    // Play on the menu.
    const std::string input = Write("play.json", R"({"events": [
        {"frame": 2, "pointer": 0, "down": true, "x": 640, "y": 330},
        {"frame": 4, "pointer": 0, "down": false, "x": 640, "y": 330}]})");
    const fs::path report = dir / "r.json";
    // A bound of its own, so that a hang fails this test rather than the whole run.
    ASSERT_EQ(Exec("--headless --ads off --frames 8 --input " + input + " --report '" +
                       report.string() + "'",
                   "timeout -s KILL 120 env"),
              0)
        << Output();
    EXPECT_NE(Report(report)["scene"], "Menu");  // Play was pressed and read the settings
    const std::string out = Output();
    for (const char* file : {"options.json", "settings.txt"})
        EXPECT_NE(out.find((dir / "blockisle" / file).string() + ": is a FIFO, not a plain file"),
                  std::string::npos)
            << out;
    EXPECT_TRUE(fs::is_fifo(dir / "blockisle" / "options.json"));
}

// A run into a folder that is not there was found out only after all its frames.
TEST_F(HostileRun, OutputPathsAreCheckedBeforeTheFirstFrame) {
    const std::string missing = (dir / "missing" / "out").string();
    const std::string env = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1";
    const std::pair<std::string, std::string> cases[] = {
        {"--headless --frames 20000 --report '" + missing + ".json'", "the report"},
        {"--frames 20000 --size 64x64 --screenshot '" + missing + ".png'", "the screenshot"},
    };
    for (const auto& [args, what] : cases) {
        EXPECT_EQ(Exec(args, env), 1) << args;
        const std::string out = Output();
        EXPECT_NE(out.find("blockisle: cannot write " + what + ": " + missing), std::string::npos)
            << out;
        EXPECT_NE(out.find(": cannot create (No such file or directory)"), std::string::npos)
            << out;
        EXPECT_EQ(out.find("Blockisle starting"), std::string::npos) << out;  // no frame ran
    }
}

// With HOME and XDG_DATA_HOME unset the game stored its files in ./.local/share of the folder it
// was started in. A user the system knows no home for gets one line, and nothing is stored.
TEST_F(HostileRun, WithoutAnyHomeFolderNothingIsStored) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs to run as a user without a home folder";
    fs::permissions(dir, fs::perms::all);
    const std::string input = Write("play.json", R"({"events": [
        {"frame": 2, "pointer": 0, "down": true, "x": 640, "y": 330},
        {"frame": 4, "pointer": 0, "down": false, "x": 640, "y": 330}]})");
    const std::string cmd = "cd '" + dir.string() +
                            "' && setpriv --reuid=4000123 --regid=4000123 --clear-groups env -u "
                            "HOME -u XDG_DATA_HOME '" BLOCKISLE_BINARY
                            "' --headless --ads off --frames 8 --input " +
                            input + " >out.txt 2>&1";
    ASSERT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0) << Output();
    const std::string out = Output();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;  // start, ads, and this line
    EXPECT_NE(out.find("settings: no home folder"), std::string::npos) << out;
    // The world played for a while keeps nothing either, and no file lands where it started.
    const std::string game = "cd '" + dir.string() +
                             "' && setpriv --reuid=4000123 --regid=4000123 --clear-groups env -u "
                             "HOME -u XDG_DATA_HOME '" BLOCKISLE_BINARY
                             "' --headless --ads off --scene Game --frames 700 >out.txt 2>&1";
    ASSERT_EQ(WEXITSTATUS(std::system(game.c_str())), 0) << Output();
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"out.txt", "play.json"})) << Output();
}

TEST_F(HostileRun, AnUnknownSceneListsOnlyTheScenesThatExist) {
    EXPECT_EQ(Exec("--headless --frames 1 --scene Nowhere"), 2);
    EXPECT_NE(Output().find("unknown scene 'Nowhere' (known: Game, Menu, Train)"),
              std::string::npos)
        << Output();
}

TEST_F(HostileRun, PlayingDoesNotGrowTheLog) {
    std::string events;
    for (int f = 700; f < 1000; f += 20)
        events += (events.empty() ? "" : ", ") + std::string("{\"frame\": ") + std::to_string(f) +
                  ", \"button\": \"Jump\", \"down\": " + (f % 40 ? "false" : "true") + "}";
    const std::string input = Write("in.json", "{\"events\": [" + events + "]}");
    ASSERT_EQ(Exec("--headless --scene Game --seed 1 --frames 1000 --input " + input), 0)
        << Output();
    const std::string out = Output();
    EXPECT_EQ(out.find("Jump"), std::string::npos) << out;
    EXPECT_LT(std::count(out.begin(), out.end(), '\n'), 12) << out;
}

// The data was found only in the source checkout; a copied or installed game looks beside
// itself first. A damaged file in each place shows which one was read.
TEST_F(HostileRun, ACopiedOrInstalledGameReadsTheDataBesideIt) {
    fs::create_directories(dir / "bin");
    fs::copy_file(BLOCKISLE_BINARY, dir / "bin" / "blockisle");
    const std::string run = "env -u BLOCKISLE_SOURCE_DIR XDG_DATA_HOME='" + dir.string() + "' '" +
                            (dir / "bin" / "blockisle").string() +
                            "' --headless --frames 1 --scene Game >'" + (dir / "out.txt").string() +
                            "' 2>&1";
    const fs::path installed = dir / "share" / "blockisle" / "blocks.json";
    const fs::path beside = dir / "bin" / "data" / "blocks.json";
    for (const fs::path& data : {installed, beside}) {
        fs::create_directories(data.parent_path());
        std::ofstream(data) << "{";
        EXPECT_EQ(WEXITSTATUS(std::system(run.c_str())), 1);
        EXPECT_NE(Output().find("blockisle: " + data.string() + ": file: damaged"),
                  std::string::npos)
            << Output();
    }
    fs::copy_file(BLOCKISLE_SOURCE_DIR "/content/blocks.json", beside,
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(WEXITSTATUS(std::system(run.c_str())), 0) << Output();
}

}  // namespace
