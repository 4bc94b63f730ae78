#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/runtime/Engine.h"

namespace {

struct Receiver : engine::SkippableVideoReceiver {
    std::vector<std::string> seen;
    std::thread::id thread;
    void onSkippableVideoFinished() override { Note("finished"); }
    void onSkippableVideoClosed(bool finished) override {
        Note(finished ? "closed finished" : "closed");
    }
    void onSkippableVideoShown() override { Note("shown"); }
    void Note(const char* what) {
        seen.push_back(what);
        thread = std::this_thread::get_id();
    }
};

TEST(Ads, NotificationsArriveOnTheMainThreadAtTheStartOfAFrame) {
    engine::Engine e(engine::Engine::Options{.seed = 1, .settingsPath = "/nonexistent/s"});
    Receiver r;
    e.ads().SetSkippableVideoReceiver(&r);
    std::thread provider([&] {
        e.ads().Post(engine::Ads::Notice::Shown);
        e.ads().Post(engine::Ads::Notice::Finished);
        e.ads().Post(engine::Ads::Notice::Closed, true);
    });
    provider.join();
    EXPECT_TRUE(r.seen.empty());  // nothing reaches the game between frames
    e.Step(1.0f / 60);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"shown", "finished", "closed finished"}));
    EXPECT_EQ(r.thread, std::this_thread::get_id());
}

TEST(Ads, RecordingFakeKeepsEveryCall) {
    engine::RecordingAds ads;
    ads.ConfirmType(2);
    ads.Initialize("key", 131);
    ads.SetAutoCache(131, true);
    ads.Show(3);
    ads.Show(131);
    EXPECT_EQ(ads.shownMasks(), (std::vector<int>{3, 131}));
    ASSERT_EQ(ads.calls.size(), 5u);
    EXPECT_EQ(ads.calls[1].key, "key");
}

}  // namespace
