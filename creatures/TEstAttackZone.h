#pragma once

#include "platform/scene/Component.h"

// The player's attack range: a trigger volume in front of the player. A zombie (tagged "Enemy")
// inside it has `player_dist` set, and cleared again when it leaves; zombies attack only from
// inside.
class TEstAttackZone : public engine::Component {
  public:
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;
};
