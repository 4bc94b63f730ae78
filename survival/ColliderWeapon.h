#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class TriggerVolume;
}

// The hit volume of a weapon in the hands: its own trigger volume, switched on exactly while a
// swing is in progress (PlayerCOntr::attack), so a creature is hit only by a swinging weapon.
class ColliderWeapon : public engine::Component {
  public:
    engine::Handle<engine::TriggerVolume> col;

    void Start() override;
    void Update() override;
};
