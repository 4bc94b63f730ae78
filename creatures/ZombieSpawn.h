#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Routine.h"
#include "shared/SharedState.h"
#include "world/Vector3i.h"

namespace engine {
class Transform;
}
class Map;
class ZombieAI;

// Spawns the zombie waves: whenever `night` is up, one zombie per list entry on the ground of the
// square of half-width 60 around the world origin, the one from entry i aiming at approach offset
// i around the player; then it lowers the flag. `night` is raised by the game clock at nightfall
// and no scene resets it, so a flag left from an earlier scene starts a wave at once. The spawner
// does not wait for the world to load: a zombie whose probe finds no ground is skipped.
class ZombieSpawn : public engine::Component {
  public:
    static constexpr float kRadius = 60.0f;

    static inline bool& night = SharedState::zombies.night;

    void Start() override;
    engine::Routine Zombie_Spawn();
    std::optional<Vector3i> GetCursor(bool inside, const engine::Transform& empty) const;

    engine::Handle<Map> map;
    // Scene data: one zombie per entry and wave.
    std::vector<engine::Prefab> zomb;
    // Scene data: the empty probe, used only as a ray origin.
    engine::Prefab emty_gm;
    glm::vec3 rand_vc{0.0f};
    float radius = kRadius;
    // The zombie created last.
    engine::Handle<ZombieAI> zai;
};
