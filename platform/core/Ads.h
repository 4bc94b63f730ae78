#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Ad type masks: bit 1 interstitial, 2 skippable video, 128 rewarded video.
namespace AdType {
constexpr int Interstitial = 1;
constexpr int SkippableVideo = 2;
constexpr int RewardedVideo = 128;
}  // namespace AdType

// Receives skippable-video notifications, always on the main thread at the start of a frame.
class SkippableVideoReceiver {
  public:
    virtual ~SkippableVideoReceiver() = default;
    virtual void onSkippableVideoLoaded() {}
    virtual void onSkippableVideoFailedToLoad() {}
    virtual void onSkippableVideoShown() {}
    virtual void onSkippableVideoFinished() {}
    virtual void onSkippableVideoClosed(bool /*finished*/) {}
};

// The advertising facade the game calls. Providers post notifications from any thread;
// the engine delivers them at the start of the next frame.
class Ads {
  public:
    enum class Notice { Loaded, FailedToLoad, Shown, Finished, Closed };

    virtual ~Ads() = default;
    virtual void ConfirmType(int type) = 0;
    virtual void Initialize(const std::string& appKey, int mask) = 0;
    virtual void SetAutoCache(int mask, bool on) = 0;
    virtual void Show(int mask) = 0;

    // For providers that show ads of their own; the engine calls them every frame. `Tick` gets
    // real seconds, so an ad plays on while the game's time is frozen (game over) or crawls.
    virtual void Tick(float /*unscaledDelta*/) {}
    // Draws the ad over everything else, during the GUI pass.
    virtual void OnGUI() {}
    // True while an ad covers the screen; the game then sees no input.
    virtual bool covering() const { return false; }
    void SetSkippableVideoReceiver(SkippableVideoReceiver* receiver) { receiver_ = receiver; }
    SkippableVideoReceiver* receiver() const { return receiver_; }

    // Thread-safe: queued for the main thread.
    void Post(Notice n, bool finished = false);
    // Main thread, start of frame.
    void DeliverPending();

  private:
    SkippableVideoReceiver* receiver_ = nullptr;
    std::mutex mutex_;
    std::deque<std::pair<Notice, bool>> queue_;
};

// Records every call; tests post notifications by hand.
class RecordingAds : public Ads {
  public:
    struct Call {
        std::string op;  // "confirm", "initialize", "autocache", "show"
        int mask = 0;
        std::string key;
        bool on = false;
    };
    void ConfirmType(int type) override { calls.push_back({"confirm", type, "", false}); }
    void Initialize(const std::string& appKey, int mask) override {
        calls.push_back({"initialize", mask, appKey, false});
    }
    void SetAutoCache(int mask, bool on) override { calls.push_back({"autocache", mask, "", on}); }
    void Show(int mask) override { calls.push_back({"show", mask, "", false}); }
    std::vector<int> shownMasks() const;
    std::vector<Call> calls;
};

}  // namespace engine
