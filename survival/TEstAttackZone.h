#pragma once

#include <string_view>

#include "platform/Component.h"

// The player's attack range: a trigger volume in front of the player. A zombie (tagged "Enemy")
// that enters it is told so, and told again when it leaves; zombies attack only from inside.
// The zombie hears it as the message kEnter or kExit on its object.
class TEstAttackZone : public engine::Component {
  public:
    static constexpr std::string_view kEnter = "OnPlayerDistEnter";
    static constexpr std::string_view kExit = "OnPlayerDistExit";

    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;
};
