#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// Runs the real program the way a player or CI would.
class Run : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("blockisle-run-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    int Exec(const std::string& args, const std::string& env = "") {
        const std::string cmd = env + " XDG_DATA_HOME='" + dir.string() +
                                "' '" BLOCKISLE_BINARY "' " + args + " >'" +
                                (dir / "out.txt").string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() {
        std::ifstream in(dir / "out.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir;
};

TEST_F(Run, HeadlessFramesWriteTheReport) {
    const fs::path report = dir / "r.json";
    ASSERT_EQ(Exec("--headless --frames 10 --seed 5 --report '" + report.string() + "'"), 0)
        << Output();
    std::ifstream in(report);
    auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["frames"], 10);
    EXPECT_EQ(j["seed"], 5);
    EXPECT_EQ(j["scene"], "Menu");
    for (const char* k : {"median_frame_ms", "max_frame_ms", "peak_rss_mb"})
        EXPECT_TRUE(j[k].is_number()) << k;
}

TEST_F(Run, BadOptionsAndInputsExitWithStatus2) {
    std::ofstream(dir / "late.json")
        << R"({"events": [{"frame": 3, "key": "E"}, {"frame": 1, "key": "E"}]})";
    const std::string cases[] = {
        "--bogus", "--frames nope", "--input '" + (dir / "missing.json").string() + "'",
        "--input '" + (dir / "late.json").string() + "' --headless --frames 1",
        "--scene Nowhere --headless --frames 1"};
    for (const auto& args : cases) {
        EXPECT_EQ(Exec(args), 2) << args;
        const std::string out = Output();
        EXPECT_NE(out.find("blockisle: "), std::string::npos) << out;
    }
}

TEST_F(Run, UnusableBlockSetStopsStartUpWithOneMessage) {
    fs::create_directories(dir / "content");
    std::ofstream(dir / "content" / "blocks.json") << "{ \"atlases\": [ broken";
    const std::string file = (dir / "content" / "blocks.json").string();
    EXPECT_EQ(
        Exec("--headless --frames 1 --scene Game", "BLOCKISLE_SOURCE_DIR='" + dir.string() + "'"),
        1);
    const std::string out = Output();
    EXPECT_NE(out.find("blockisle: " + file), std::string::npos) << out;
}

TEST_F(Run, GameSceneLoadsTheWorldHeadless) {
    const fs::path report = dir / "r.json";
    ASSERT_EQ(
        Exec("--headless --scene Game --seed 1 --frames 900 --report '" + report.string() + "'"), 0)
        << Output();
    std::ifstream in(report);
    auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["scene"], "Game");
    EXPECT_GE(j["columns_built"].get<int>(), 45);
    EXPECT_TRUE(j["loading_end_frame"].is_number());
    EXPECT_GT(j["chunk_renderers"].get<int>(), 0);
    EXPECT_TRUE(j["player"]["grounded"].get<bool>());
    // The end of loading asks for an ad, and the local provider shows it.
    EXPECT_EQ(j["ads"], (nlohmann::json{{"requests", 1}, {"shown", 1}}));
}

TEST_F(Run, WithAdsOffRequestsAreCountedAndNothingIsShown) {
    const fs::path report = dir / "r.json";
    ASSERT_EQ(Exec("--headless --scene Game --seed 1 --frames 900 --ads off --report '" +
                   report.string() + "'"),
              0)
        << Output();
    std::ifstream in(report);
    auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["ads"], (nlohmann::json{{"requests", 1}, {"shown", 0}}));
}

TEST_F(Run, ScriptedInputIsAccepted) {
    std::ofstream(dir / "in.json") << R"({"events": [{"frame": 0, "axis": "Vertical", "value": 1},
        {"frame": 2, "key": "Escape"}, {"frame": 3, "pointer": 0, "down": true}]})";
    EXPECT_EQ(Exec("--headless --frames 5 --input '" + (dir / "in.json").string() + "'"), 0)
        << Output();
}

}  // namespace
