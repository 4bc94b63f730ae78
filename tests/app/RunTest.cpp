#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// Runs the real program the way a player or CI would.
class Run : public ProgramRun {};

// Runs that open an off-screen GL context (CI runs these without leak checking, as Mesa keeps
// some of its allocations until exit).
class WindowedRun : public Run {};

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

// The figures the performance work is measured with, from every kind of run: each one measured
// (not a placeholder 0) and consistent with the others.
TEST_F(WindowedRun, EveryKindOfRunReportsMeasuredFigures) {
    const std::string shot = "--screenshot '" + (dir / "s.png").string() + "' --size 64x48";
    const std::string cases[] = {"--headless --frames 20", shot + " --frames 20",
                                 "--frames 20 --size 64x48"};  // windowed, off-screen driver
    for (const auto& args : cases) {
        const fs::path report = dir / "r.json";
        fs::remove(report);
        ASSERT_EQ(Exec(args + " --seed 3 --report '" + report.string() + "'"), 0) << Output();
        std::ifstream in(report);
        auto j = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << args;
        EXPECT_EQ(j["frames"], 20) << args;
        for (const char* k :
             {"median_frame_ms", "max_frame_ms", "total_cpu_ms", "fps", "loading_ms"}) {
            ASSERT_TRUE(j[k].is_number()) << args << ": " << k;
            EXPECT_GT(j[k].get<double>(), 0.0) << args << ": " << k;
        }
        EXPECT_LE(j["median_frame_ms"].get<double>(), j["max_frame_ms"].get<double>()) << args;
        EXPECT_LE(j["max_frame_ms"].get<double>(), j["total_cpu_ms"].get<double>()) << args;
    }
}

// On a display the loading runs its frames back to back, drawing few of them; what it builds and
// in which frame it ends are those of a headless run. After it, the window builds on within
// each frame's time budget, never less than the headless run's step a frame.
TEST_F(WindowedRun, TheLoadingBuildsWhatAHeadlessRunBuildsInTheSameFrames) {
    const fs::path report = dir / "r.json";
    auto run = [&](const std::string& mode, long frames) {
        fs::remove(report);
        EXPECT_EQ(Exec(mode + " --scene Game --seed 1 --frames " + std::to_string(frames) +
                       " --ads off --report '" + report.string() + "'"),
                  0)
            << Output();
        std::ifstream in(report);
        return nlohmann::json::parse(in, nullptr, false);
    };
    const nlohmann::json probe = run("--headless", 700);
    ASSERT_TRUE(probe["loading_end_frame"].is_number()) << probe.dump();
    // Up to and including the frame the loading ends in.
    const long frames = probe["loading_end_frame"].get<long>() + 1;
    nlohmann::json seen[2] = {run("--headless", frames), run("--size 64x48", frames)};
    for (const nlohmann::json& j : seen) ASSERT_FALSE(j.is_discarded());
    for (const char* k : {"loading_end_frame", "columns_built", "chunks", "chunk_renderers",
                          "player", "vitals", "world_fingerprint"})
        EXPECT_EQ(seen[1][k], seen[0][k]) << k;
    const nlohmann::json after[2] = {run("--headless", frames + 30),
                                     run("--size 64x48", frames + 30)};
    EXPECT_GE(after[1]["columns_built"].get<int>(), after[0]["columns_built"].get<int>());
}

TEST_F(Run, BadOptionsAndInputsExitWithStatus2) {
    std::ofstream(dir / "late.json")
        << R"({"events": [{"frame": 3, "key": "E"}, {"frame": 1, "key": "E"}]})";
    const std::string cases[] = {
        "--bogus",
        "--frames nope",
        "--input '" + (dir / "missing.json").string() + "'",
        "--input '" + (dir / "late.json").string() + "' --headless --frames 1",
        "--scene Nowhere --headless --frames 1",
        "--set far=2 --headless --frames 1",
        "--set fov=1000 --headless --frames 1"};
    for (const auto& args : cases) {
        EXPECT_EQ(Exec(args), 2) << args;
        const std::string out = Output();
        EXPECT_NE(out.find("blockisle: "), std::string::npos) << out;
        // Pointed to the help at most once, whichever part found the fault.
        const size_t help = out.find("(see --help)");
        if (help != std::string::npos) {
            EXPECT_EQ(out.find("(see --help)", help + 1), std::string::npos) << out;
        }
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
    ASSERT_EQ(Exec("--headless --scene Game --seed 1 --frames 900 --weather snow --report '" +
                   report.string() + "'"),
              0)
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
    EXPECT_EQ(j["weather"], "snow");
    // Loading ends with the loading screen, so it takes longer than the frames that follow it.
    ASSERT_TRUE(j["loading_ms"].is_number());
    ASSERT_TRUE(j["fps"].is_number());
    const double frameMs = 1000.0 / j["fps"].get<double>();
    EXPECT_GT(j["loading_ms"].get<double>(), 10 * frameMs);
    // Loading frames cost more than the idle ones after it: the worst frame is not the median.
    EXPECT_GT(j["max_frame_ms"].get<double>(), j["median_frame_ms"].get<double>());
}

TEST_F(Run, WindowedStartWithNoDisplaySaysSoInOneLine) {
    EXPECT_NE(Exec("--frames 5", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"), 0);
    const std::string out = Output();
    const auto at = out.find("no display found");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string line = out.substr(at, out.find('\n', at) - at);
    EXPECT_NE(line.find("--headless"), std::string::npos) << line;
    EXPECT_NE(line.find("--screenshot"), std::string::npos) << line;
}

TEST_F(WindowedRun, WithoutASoundDeviceOnlyOurLineIsLogged) {
    // A windowed run that tries the real sound drivers; on a machine with a sound card there is
    // nothing to see.
    EXPECT_EQ(Exec("--frames 2 --size 64x48", "env -u SDL_AUDIODRIVER"), 0) << Output();
    const std::string out = Output();
    if (out.find("audio: no sound") == std::string::npos) GTEST_SKIP() << "a sound device opened";
    EXPECT_EQ(out.find("ALSA lib"), std::string::npos) << out;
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

    // In the world, once loading is over, the script walks the player forward.
    std::ofstream(dir / "walk.json")
        << R"({"events": [{"frame": 700, "axis": "Vertical", "value": 1}]})";
    auto playerAt = [&](const std::string& input) {
        const fs::path report = dir / "r.json";
        // No ad card over the world: it would take the script's input.
        EXPECT_EQ(Exec("--headless --scene Game --seed 1 --frames 900 --ads off " + input +
                       " --report '" + report.string() + "'"),
                  0)
            << Output();
        std::ifstream in(report);
        auto j = nlohmann::json::parse(in, nullptr, false);
        return j.is_discarded() ? nlohmann::json() : j["player"]["position"];
    };
    const nlohmann::json still = playerAt(""),
                         walked = playerAt("--input '" + (dir / "walk.json").string() + "'");
    ASSERT_TRUE(still.is_array() && walked.is_array());
    // Without the script the player stands still; any movement shows it was played (a hill in
    // front may stop the walk early).
    double moved = 0;
    for (int i = 0; i < 3; ++i) moved += std::abs(walked[i].get<double>() - still[i].get<double>());
    EXPECT_GT(moved, 0.1) << still << " " << walked;
}

}  // namespace

namespace {

TEST_F(Run, AScriptedFingerOnTheStickWalksThePlayerHeadless) {
    // The stick of the default 1280 x 720 screen, pushed ahead once the world has loaded.
    std::ofstream(dir / "in.json") << R"({"events": [
        {"frame": 700, "touch": true, "id": 3, "x": 158, "y": 562, "down": true},
        {"frame": 701, "touch": true, "id": 3, "x": 158, "y": 440}]})";
    auto where = [&](const std::string& input) {
        const std::string report = (dir / "report.json").string();
        EXPECT_EQ(Exec("--headless --scene Game --seed 1 --frames 760 --ads off --report '" +
                       report + "'" + input),
                  0)
            << Output();
        std::ifstream in(report);
        const auto p = nlohmann::json::parse(in)["player"]["position"];
        return std::pair<double, double>(p[0].get<double>(), p[2].get<double>());
    };
    const auto still = where("");
    const auto walked = where(" --input '" + (dir / "in.json").string() + "'");
    EXPECT_GT(std::hypot(walked.first - still.first, walked.second - still.second), 0.5);
}

}  // namespace
