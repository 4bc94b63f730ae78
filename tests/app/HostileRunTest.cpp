#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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
