#include "flow/ADS.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/InputSource.h"
#include "platform/runtime/Engine.h"
#include "tests/support/FreshState.h"

namespace {

// Keys pressed in the next frame only.
struct Keys : engine::InputSource {
    std::set<engine::Key> next;
    void Poll(long, engine::InputFrame& into) override {
        into.keysPressed.insert(next.begin(), next.end());
        next.clear();
    }
};

class AdsSchedule : public FreshStateTest {
  protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        e = std::make_unique<engine::Engine>(
            engine::Engine::Options{.seed = seed, .settingsPath = "/nonexistent/settings"});
        e->input().AddSource(keys);
        e->RegisterScene("A", [this](engine::Scene& s) {
            ads = s.Create("ADS")->AddComponent<ADS>();
            ads->appKey = "test-key";
        });
        e->RegisterScene("B", [](engine::Scene&) {});
        e->LoadScene("A");
        e->Step(dt);  // Start runs
    }

    engine::RecordingAds& recorded() { return static_cast<engine::RecordingAds&>(e->ads()); }
    // Steps until `seconds` of scaled time have passed, noting when a show request came.
    std::vector<float> RunFor(float seconds) {
        std::vector<float> at;
        for (float t = 0; t < seconds; t += dt) {
            const size_t before = recorded().shownMasks().size();
            e->Step(dt);
            if (recorded().shownMasks().size() > before) at.push_back(e->time().time);
        }
        return at;
    }
    void Press(engine::Key k) {
        keys->next.insert(k);
        e->Step(dt);
    }

    uint64_t seed = 3;
    static constexpr float dt = 0.1f;
    std::shared_ptr<Keys> keys = std::make_shared<Keys>();
    std::unique_ptr<engine::Engine> e;
    ADS* ads = nullptr;
};

TEST_F(AdsSchedule, StartSetsUpTheProviderAndTheObjectOutlivesSceneLoads) {
    const auto& calls = recorded().calls;
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].op, "confirm");
    EXPECT_EQ(calls[0].mask, 2);
    EXPECT_EQ(calls[1].op, "initialize");
    EXPECT_EQ(calls[1].key, "test-key");
    EXPECT_EQ(calls[1].mask, 131);
    EXPECT_EQ(calls[2].op, "autocache");
    EXPECT_EQ(calls[2].mask, 131);
    EXPECT_TRUE(calls[2].on);
    EXPECT_GE(ADS::timer_weapon, 100.0f - dt);
    EXPECT_LE(ADS::timer_weapon, 150.0f);
    EXPECT_FALSE(ads->ads_is_ready);

    const float weapon = ADS::timer_weapon;
    e->LoadScene("B");
    e->Step(dt);
    e->Step(dt);
    ASSERT_EQ(e->scene().FindObjectOfType<ADS>(), ads);
    EXPECT_NEAR(ADS::timer_weapon, weapon - 2 * dt, 1e-4);  // still counting after the load
}

TEST_F(AdsSchedule, TimedAdsComeAfter200To400sThenEvery300To400sInTheCycle3_3_3_131) {
    const std::vector<float> at = RunFor(2400.0f);
    ASSERT_GE(at.size(), 5u);
    EXPECT_GE(at[0], 200.0f);
    EXPECT_LE(at[0], 400.0f + dt);
    for (size_t i = 1; i < at.size(); ++i) {
        EXPECT_GE(at[i] - at[i - 1], 300.0f - dt) << i;
        EXPECT_LE(at[i] - at[i - 1], 400.0f + dt) << i;
    }
    const std::vector<int> masks = recorded().shownMasks();
    for (size_t i = 0; i < masks.size(); ++i) EXPECT_EQ(masks[i], i % 4 == 3 ? 131 : 3) << i;
}

TEST_F(AdsSchedule, TimersStandStillAtTimeScaleZero) {
    const float weapon = ADS::timer_weapon, timed = ads->timer_ads, key = ads->time_ads;
    e->SetTimeScale(0.0f);
    for (int i = 0; i < 100; ++i) e->Step(dt);
    EXPECT_EQ(ADS::timer_weapon, weapon);
    EXPECT_EQ(ads->timer_ads, timed);
    EXPECT_EQ(ads->time_ads, key);
}

TEST_F(AdsSchedule, KeyAdNeedsAvailabilityAndComesBack60To150sAfterItBecameAvailable) {
    ads->timer_ads = 1e6f;  // no timed ads in the way
    RunFor(29.0f);
    Press(engine::Key::E);  // not yet available: nothing
    EXPECT_TRUE(recorded().shownMasks().empty());
    EXPECT_FALSE(ads->ads_is_ready);

    while (!ads->ads_is_ready) e->Step(dt);
    const float availableAt = e->time().time;
    RunFor(20.0f);  // used late: the next availability still counts from `availableAt`
    Press(engine::Key::E);
    EXPECT_EQ(recorded().shownMasks(), std::vector<int>{3});
    EXPECT_FALSE(ads->ads_is_ready);
    Press(engine::Key::E);  // used up
    EXPECT_EQ(recorded().shownMasks().size(), 1u);

    while (!ads->ads_is_ready) e->Step(dt);
    const float again = e->time().time - availableAt;
    EXPECT_GE(again, 60.0f - dt);
    EXPECT_LE(again, 150.0f + dt);
    // The key ad shares the timed ads' cycle.
    for (int i = 0; i < 3; ++i) {
        ads->ads_is_ready = true;
        Press(engine::Key::E);
    }
    EXPECT_EQ(recorded().shownMasks(), (std::vector<int>{3, 3, 3, 131}));
}

TEST_F(AdsSchedule, EverySecondEscapeRequestsOneInterstitialHoweverFarApart) {
    ads->timer_ads = 1e6f;
    ads->time_ads = 1e6f;
    engine::Log::Clear();
    Press(engine::Key::Escape);
    RunFor(100.0f);
    EXPECT_TRUE(recorded().shownMasks().empty());
    Press(engine::Key::Escape);
    EXPECT_EQ(recorded().shownMasks(), std::vector<int>{1});
    Press(engine::Key::Escape);  // a new count
    EXPECT_EQ(recorded().shownMasks(), std::vector<int>{1});
    EXPECT_EQ(ads->canc, 1);
    EXPECT_TRUE(engine::Log::Lines().empty());  // key presses are no news outside debugging
}

}  // namespace
