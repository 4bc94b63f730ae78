#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

// The inventory panel. Only the shared fields others rely on are here so far.
class InvOpenClose : public engine::Component {
  public:
    // Where the bed stands; the game-over revival puts the player there.
    static glm::vec3 position_player_sleep;
};
