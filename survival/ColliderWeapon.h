#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class TriggerVolume;
}  // namespace engine

// The hit volume of a weapon in the hands: its own trigger volume, switched on exactly while a
// swing is in progress (PlayerCOntr::attack), so a creature is hit only by a swinging weapon.
class ColliderWeapon : public engine::Component {
  public:
    engine::Handle<engine::TriggerVolume> col;

    void Start() override;
    void Update() override;

    // Whether touching `other` hurts a creature: only a weapon in the player's hands during a
    // swing does. A weapon lying on the ground carries the same tag, but it is a pick-up.
    static bool Hurts(const engine::GameObject& other);
};
