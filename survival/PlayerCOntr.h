#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

// The player's hands: the held item and the shared hand state. Only the fields others already
// rely on are here so far.
class PlayerCOntr : public engine::Component {
  public:
    // The held item: "no", "Axe", "Pick", "Sword", "Lopata" or "Meat".
    std::string name_weapon = "no";

    static bool attack;
    static bool postavil_krovat;
    // Where the player stood when the world first finished loading; the game-over revival puts
    // the player back there.
    static glm::vec3 startovie_koord;
};
