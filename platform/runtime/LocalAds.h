#pragma once

#include <string>

#include "platform/core/Ads.h"
#include "platform/core/Rect.h"

namespace engine {

// The built-in ad provider: no network, no outside SDK. An ad is a full-screen card promoting
// whatever the program names, drawn over the game with a countdown. Within a mask it prefers a
// skippable video (closable after 5 s, finished after 15 s), then a rewarded video (15 s, not
// closable), then an interstitial (closed by a tap). Skippable videos report loaded, shown,
// finished and closed through the facade's queue, so they reach the game at the start of a frame.
// Disabled, every request does nothing but report a failed load.
class LocalAds : public Ads {
  public:
    enum class Kind { None, Interstitial, SkippableVideo, RewardedVideo };
    static constexpr float kVideoSeconds = 15.0f;
    static constexpr float kSkipAfterSeconds = 5.0f;

    struct Options {
        bool enabled = true;
        // What the card promotes.
        std::string title = "Your game here";
        std::string line;
    };
    LocalAds() : LocalAds(Options{}) {}
    explicit LocalAds(Options options) : options_(std::move(options)) {}

    void ConfirmType(int) override {}
    void Initialize(const std::string& appKey, int mask) override;
    void SetAutoCache(int, bool) override {}
    void Show(int mask) override;
    void Tick(float unscaledDelta) override;
    void OnGUI() override;
    bool covering() const override { return kind_ != Kind::None; }

    // What the card shows now and for how long it has shown it (real seconds).
    Kind showing() const { return kind_; }
    float elapsed() const { return elapsed_; }
    // Show requests received, and ads actually shown.
    int requests() const { return requests_; }
    int shown() const { return shown_; }

    // Where a skippable video's close button is, on the current screen.
    static Rect CloseButton();

    // The kind a mask asks for, none when it names no kind this provider has.
    static Kind Choose(int mask);

  private:
    void Finish(bool finished);

    Options options_;
    Kind kind_ = Kind::None;
    float elapsed_ = 0;
    int requests_ = 0;
    int shown_ = 0;
};

}  // namespace engine
