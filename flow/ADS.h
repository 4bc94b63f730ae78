#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "shared/SharedState.h"

// Schedules the game's full-screen ads through the engine's ads facade: a timed ad every few
// minutes, an ad on the E key once that has become available, and an interstitial for every
// second press of Escape (the device's back key). One instance lives for the whole run: it keeps
// its object across scene loads, so its timers run through the menu, the training and the world.
class ADS : public engine::Component {
  public:
    // The application key given to the ad provider.
    std::string appKey;
    // Seconds until the key-press ad becomes available again.
    float time_ads = 30.0f;
    // Escape presses counted towards the next interstitial (0-2).
    int canc = 0;
    // The key-press ad is available.
    bool ads_is_ready = false;
    // Ads of the cycle since the last big-mask one (0-3).
    int ads_count = 0;
    // Seconds until the next timed ad.
    float timer_ads = 0.0f;
    // Seconds until a weapon pick-up may bring an ad; counted down here, tested and reset by the
    // pick-up (through SharedState, as the pick-up's folder comes first).
    static inline float& timer_weapon = SharedState::ads.timer_weapon;

    // The masks the ads ask for: either kind, or any kind including a rewarded video.
    static constexpr int kCycleMask = 3;
    static constexpr int kBigMask = 131;

    void Start() override;
    void Update() override;

    // A request of the moments outside the cycle (a weapon picked up, waking from sleep) through
    // the engine's ads facade.
    static void Show(engine::Engine& engine, int mask);

  private:
    // Three requests of the small mask, then one of the big mask, and again.
    void ShowCycle();
};
