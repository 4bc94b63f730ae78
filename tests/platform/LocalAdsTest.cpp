#include "platform/runtime/LocalAds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/GUI.h"
#include "platform/input/InputSource.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Component.h"

namespace {

using engine::LocalAds;

struct Receiver : engine::SkippableVideoReceiver {
    std::vector<std::string> seen;
    void onSkippableVideoLoaded() override { seen.push_back("loaded"); }
    void onSkippableVideoFailedToLoad() override { seen.push_back("failed"); }
    void onSkippableVideoShown() override { seen.push_back("shown"); }
    void onSkippableVideoFinished() override { seen.push_back("finished"); }
    void onSkippableVideoClosed(bool finished) override {
        seen.push_back(finished ? "closed finished" : "closed");
    }
};

// A pointer held down or not at a place, as a finger or the mouse.
struct Pointer : engine::InputSource {
    bool held = false;
    glm::vec2 at{0};
    void Poll(long, engine::InputFrame& into) override {
        into.pointerHeld[0] = into.pointerHeld[0] || held;
        into.pointerX = at.x;
        into.pointerY = at.y;
        into.pointerValid = true;
    }
};

// A game component under the ad: a button over the whole screen and the pointer it sees.
struct Game : engine::Component {
    int clicks = 0, downs = 0;
    void Update() override { downs += engine().input().GetMouseButtonDown(0) ? 1 : 0; }
    void OnGUI() override {
        clicks += engine::GUI::Button(engine::Rect(0, 0, 1280, 720), "under") ? 1 : 0;
    }
};

class Provider : public ::testing::Test {
  protected:
    explicit Provider(bool enabled = true) {
        LocalAds::Options options;
        options.enabled = enabled;
        auto owned = std::make_unique<LocalAds>(options);
        ads = owned.get();
        e.SetAds(std::move(owned));
        e.ads().SetSkippableVideoReceiver(&receiver);
        e.input().AddSource(pointer);
        e.RegisterScene("S",
                        [this](engine::Scene& s) { game = s.Create("G")->AddComponent<Game>(); });
        e.LoadScene("S");
        e.Step(dt);
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / dt + 0.5f); ++i) e.Step(dt);
    }
    void Tap(glm::vec2 at) {
        pointer->at = at;
        pointer->held = true;
        e.Step(dt);
        pointer->held = false;
        e.Step(dt);
    }

    static constexpr float dt = 0.05f;
    engine::Engine e{engine::Engine::Options{.seed = 1, .settingsPath = "/nonexistent/s"}};
    LocalAds* ads = nullptr;
    Receiver receiver;
    std::shared_ptr<Pointer> pointer = std::make_shared<Pointer>();
    Game* game = nullptr;
};

TEST(LocalAdsChoice, PrefersSkippableThenRewardedThenInterstitial) {
    const struct {
        int mask;
        LocalAds::Kind kind;
    } cases[] = {{1, LocalAds::Kind::Interstitial},
                 {2, LocalAds::Kind::SkippableVideo},
                 {3, LocalAds::Kind::SkippableVideo},
                 {128, LocalAds::Kind::RewardedVideo},
                 {129, LocalAds::Kind::RewardedVideo},
                 {131, LocalAds::Kind::SkippableVideo},
                 {0, LocalAds::Kind::None},
                 {64, LocalAds::Kind::None}};
    for (const auto& c : cases) EXPECT_EQ(LocalAds::Choose(c.mask), c.kind) << c.mask;
}

TEST_F(Provider, AVideoPlaysOnInRealTimeWhileTheGameIsFrozenAndFinishesAfter15s) {
    e.SetTimeScale(0.0f);
    ads->Show(2);
    EXPECT_TRUE(receiver.seen.empty());  // delivered at the start of the next frame
    Seconds(14.5f);
    EXPECT_EQ(receiver.seen, (std::vector<std::string>{"loaded", "shown"}));
    EXPECT_TRUE(ads->covering());
    Seconds(1.0f);
    EXPECT_EQ(receiver.seen,
              (std::vector<std::string>{"loaded", "shown", "finished", "closed finished"}));
    EXPECT_FALSE(ads->covering());
    EXPECT_EQ(ads->requests(), 1);
    EXPECT_EQ(ads->shown(), 1);
}

TEST_F(Provider, ASkippableVideoClosesOnlyAfter5sAndThenReportsClosedNotFinished) {
    ads->Show(3);
    const glm::vec2 close = LocalAds::CloseButton().center();
    Seconds(2.0f);
    Tap(close);
    EXPECT_TRUE(ads->covering());
    Seconds(3.0f);
    Tap(close);
    EXPECT_FALSE(ads->covering());
    e.Step(dt);
    EXPECT_EQ(receiver.seen, (std::vector<std::string>{"loaded", "shown", "closed"}));
}

TEST_F(Provider, AnInterstitialWaitsForATapAndTellsTheVideoReceiverNothing) {
    ads->Show(1);
    Seconds(30.0f);
    EXPECT_EQ(ads->showing(), LocalAds::Kind::Interstitial);
    Tap({100, 600});
    EXPECT_FALSE(ads->covering());
    e.Step(dt);
    EXPECT_TRUE(receiver.seen.empty());
}

TEST_F(Provider, TheGameUnderTheAdSeesNoInputUntilItCloses) {
    ads->Show(1);
    e.Step(dt);
    Tap({640, 360});  // closes the ad, and only the ad
    EXPECT_FALSE(ads->covering());
    EXPECT_EQ(game->clicks, 0);
    EXPECT_EQ(game->downs, 0);
    Tap({640, 360});
    EXPECT_EQ(game->clicks, 1);
    EXPECT_EQ(game->downs, 1);
}

TEST_F(Provider, ARequestWhileAnAdShowsIsCountedAndDropped) {
    ads->Show(1);
    ads->Show(2);
    e.Step(dt);
    EXPECT_EQ(ads->showing(), LocalAds::Kind::Interstitial);
    EXPECT_EQ(ads->requests(), 2);
    EXPECT_EQ(ads->shown(), 1);
    EXPECT_TRUE(receiver.seen.empty());
}

class ProviderOff : public Provider {
  protected:
    ProviderOff() : Provider(false) {}
};

TEST_F(ProviderOff, EveryRequestReportsAFailedLoadAndShowsNothing) {
    for (int mask : {1, 2, 3, 131}) ads->Show(mask);
    EXPECT_FALSE(ads->covering());
    e.Step(dt);
    EXPECT_EQ(receiver.seen, std::vector<std::string>(4, "failed"));
    EXPECT_EQ(ads->requests(), 4);
    EXPECT_EQ(ads->shown(), 0);
}

}  // namespace
