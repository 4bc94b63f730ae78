#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "app/RandomInput.h"
#include "app/SoakMonitor.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"

namespace fs = std::filesystem;

namespace {

TEST(RandomInput, IsReplayableAndPlaysEveryAction) {
    auto run = [](uint64_t seed) {
        RandomInput input(seed);
        std::vector<std::string> frames;
        for (long f = 0; f < 20000; ++f) {
            engine::InputFrame into;
            input.Poll(f, into);
            nlohmann::json j = into.axes;
            j["held"] = into.buttonsHeld;
            j["p"] = {into.pointerHeld[0], into.pointerHeld[1]};
            j["keys"] = into.keysPressed.size();
            frames.push_back(j.dump());
        }
        for (long n : input.started()) EXPECT_GT(n, 0);
        return frames;
    };
    const auto a = run(7);
    EXPECT_EQ(a, run(7));
    EXPECT_NE(a, run(8));
}

// Its click landed on the pause screen's "Quit to menu" and then on the menu's "Quit", and a soak
// of eight game hours passed without playing. A small model of the screens: Escape toggles the
// pause (which closes the picker), E the picker, and now and then a pause comes up unasked, as
// one did under a death.
TEST(RandomInput, ClicksOnlyTheOpenPickerAndClosesAPauseItDidNotAsk) {
    RandomInput input(5);
    RandomInput::View view;
    input.SetView([&view] { return view; });
    long clicks = 0, longestPause = 0, paused = 0;
    for (long f = 0; f < 100000; ++f) {
        if (f % 7919 == 0) view = {false, true, std::nullopt};
        engine::InputFrame into;
        input.Poll(f, into);
        if (into.pointerValid) {
            ASSERT_TRUE(view.pickerOpen && !view.paused) << "frame " << f;
            clicks += into.pointerHeld[0];
        }
        if (into.keysPressed.count(engine::Key::Escape)) view = {false, !view.paused, std::nullopt};
        if (into.keysPressed.count(engine::Key::E) && !view.paused)
            view.pickerOpen = !view.pickerOpen;
        paused = view.paused ? paused + 1 : 0;
        longestPause = std::max(longestPause, paused);
    }
    EXPECT_GT(clicks, 20);
    EXPECT_LE(longestPause, 40);  // its own pauses, or an unasked one closed soon
}

// Travelling walks on in one heading at full pace, pressing Jump again and again.
TEST(RandomInput, TravellingWalksOneWayAndJumps) {
    RandomInput input(9, RandomInput::Mode::Travelling);
    long jumps = 0;
    bool held = false;
    for (long f = 0; f < 20000; ++f) {
        engine::InputFrame into;
        input.Poll(f, into);
        ASSERT_EQ(into.axes["Vertical"], 1.0f) << f;
        ASSERT_EQ(into.axes["Mouse X"], 0.0f) << f;
        jumps += !held && into.buttonsHeld.count("Jump");
        held = into.buttonsHeld.count("Jump") > 0;
    }
    EXPECT_GT(jumps, 20000 / 30);
}

TEST(SoakMonitor, ABrokenPlayerPositionStopsTheRunNamingIt) {
    engine::Engine engine({.seed = 1, .settingsPath = "/dev/null"});
    engine.RegisterScene("Empty",
                         [](engine::Scene& scene) { scene.Create("Player")->tag = "Player"; });
    engine.LoadScene("Empty");
    engine.Step(1 / 60.f);
    SoakMonitor monitor;
    EXPECT_TRUE(monitor.Inspect(engine)) << monitor.failure();
    engine::GameObject* player = engine.scene().FindWithTag("Player");
    for (const glm::vec3& p :
         {glm::vec3(std::numeric_limits<float>::quiet_NaN(), 0, 0), glm::vec3(0, -5211, 0)}) {
        player->transform().SetPosition(p);
        EXPECT_FALSE(monitor.Inspect(engine));
        EXPECT_NE(monitor.failure().find("soak: frame 1: player: player position"),
                  std::string::npos)
            << monitor.failure();
    }
    EXPECT_EQ(monitor.Report()["frames_checked"], 1);
}

// Soaks of the real program, each in a data folder of its own.
class Soak : public ProgramRun {
  protected:
    // Runs a headless soak of the world with `args` added; the report, or a discarded value.
    nlohmann::json RunSoak(const std::string& args) {
        const fs::path report = dir / "r.json";
        EXPECT_EQ(Exec("--headless --scene Game --soak --ads off " + args + " --report '" +
                       report.string() + "'"),
                  0)
            << Output();
        std::ifstream in(report);
        return nlohmann::json::parse(in, nullptr, false);
    }
};

// The short soak: ten game minutes of random play, every frame checked.
TEST_F(Soak, TenGameMinutesOfRandomPlay) {
    const auto j = RunSoak("--seed 3 --random-input 3 --frames 36000");
    ASSERT_FALSE(j.is_discarded()) << Output();
    EXPECT_EQ(j["soak"]["frames_checked"], 36000);
    EXPECT_GE(j["soak"]["minutes"].size(), 9u) << j["soak"].dump();  // pauses stop game time
    EXPECT_GT(j["edits"]["removed"].get<int>(), 0);
}

// A travelling soak: the player walks one way, so columns far from the start are generated, lit
// and built under the same checks.
TEST_F(Soak, TravellingBuildsTheWorldFarFromTheStart) {
    const auto j = RunSoak("--seed 2 --random-input 2 --travel --frames 14400");
    ASSERT_FALSE(j.is_discarded()) << Output();
    EXPECT_EQ(j["ended"], "frames");
    const auto& minutes = j["soak"]["minutes"];
    ASSERT_GE(minutes.size(), 3u) << j["soak"].dump();
    const auto& first = minutes[1];  // the first minute after loading
    const auto& last = minutes.back();
    const float far =
        std::hypot(last["position"][0].get<float>(), last["position"][2].get<float>());
    EXPECT_GT(far, 100.0f) << j["soak"].dump();
    EXPECT_GT(last["columns_built"].get<int>(), first["columns_built"].get<int>() + 20)
        << j["soak"].dump();
}

}  // namespace
