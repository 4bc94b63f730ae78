#pragma once

#include "platform/Component.h"

// The player's vitals as the rest of the game shares them: health, fatigue and hunger, and the
// flag that asks for the blood flash after a hit.
class HPUSTGOLOD : public engine::Component {
  public:
    static inline float HP_PLAYER = 100;
    static inline float USTALOST_PLAYER = 100;
    static inline float GOLOD_PLAYER = 100;
    static inline bool blood_screen = false;
};
