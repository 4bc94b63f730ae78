#pragma once

#include "platform/scene/Component.h"

// The game's ad requests. For now only what the weapon pick-ups and the sleep need: the weapon
// ad timer and a request through the engine's advertising facade.
class ADS : public engine::Component {
  public:
    // Seconds until a weapon pick-up may request an ad; the pick-up resets it when it does.
    static inline float timer_weapon = 0.0f;

    // Asks the advertising SDK to show an ad of the type mask (3: interstitial or skippable
    // video).
    static void Show(int mask);
};
