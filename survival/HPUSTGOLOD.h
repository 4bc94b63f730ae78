#pragma once

#include "platform/scene/Component.h"

// The player's vitals. Only the shared fields others rely on are here so far.
class HPUSTGOLOD : public engine::Component {
  public:
    static float HP_PLAYER;
    static float USTALOST_PLAYER;
    static float GOLOD_PLAYER;
    static bool blood_screen;
};
