#pragma once

#include "platform/scene/Component.h"

// Spawns the zombie waves. `night` is raised by the game clock at nightfall and cleared by the
// spawner when it has started a wave; no scene resets it.
class ZombieSpawn : public engine::Component {
  public:
    static inline bool night = false;
};
