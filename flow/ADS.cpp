#include "flow/ADS.h"

#include "platform/core/Ads.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"

void ADS::Start() {
    engine::Engine& e = engine();
    timer_weapon = e.random().Range(100.0f, 150.0f);
    timer_ads = e.random().Range(200.0f, 400.0f);
    ads_is_ready = false;
    canc = 0;
    time_ads = 30.0f;

    engine::Ads& ads = e.ads();
    ads.ConfirmType(engine::AdType::SkippableVideo);
    ads.Initialize(appKey, kBigMask);
    ads.SetAutoCache(kBigMask, true);

    e.scene().DontDestroyOnLoad(&gameObject());
}

void ADS::Update() {
    engine::Engine& e = engine();
    // Scaled time: the timers stand still on the game-over screen and crawl while paused.
    const float dt = e.time().deltaTime;
    timer_weapon -= dt;
    time_ads -= dt;
    timer_ads -= dt;

    if (timer_ads <= 0.0f) {
        timer_ads = e.random().Range(300.0f, 400.0f);
        ShowCycle();
    }
    if (e.input().GetKeyDown(engine::Key::E) && ads_is_ready) {
        ads_is_ready = false;
        ShowCycle();
    }
    // The key ad's next availability counts from when it last became available, not from its use.
    if (time_ads <= 0.0f) {
        time_ads = e.random().Range(60.0f, 150.0f);
        ads_is_ready = true;
    }
    if (e.input().GetKeyDown(engine::Key::Escape)) {
        ++canc;
        engine::Log::Debug("ads: escape pressed");
    }
    if (canc == 2) {
        canc = 0;
        engine::Log::Debug("ads: second escape, interstitial");
        e.ads().Show(engine::AdType::Interstitial);
    }
}

void ADS::ShowCycle() {
    if (ads_count > 2) {
        ads_count = 0;
        engine().ads().Show(kBigMask);
    } else {
        engine().ads().Show(kCycleMask);
        ++ads_count;
    }
}

void ADS::Show(engine::Engine& engine, int mask) {
    engine.ads().Show(mask);
}
