#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class InvOpenClose;
class PlayerCOntr;

// A weapon lying in the world, spinning; its object's tag is the weapon's name. The player
// walking into it takes it in hand, gives it a panel slot (once per weapon) and, when the ad
// timer has run out, sets the timer going again and requests an ad.
class GetWeaponPlayer : public engine::Component {
  public:
    static constexpr float kSpinDegreesPerSecond = 27.0f;

    engine::Handle<PlayerCOntr> pc;
    engine::Handle<InvOpenClose> ioc;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;

    // Turns `o` about the world's vertical axis through its position at the pick-ups' rate.
    static void Spin(engine::GameObject& o, float seconds);
};
