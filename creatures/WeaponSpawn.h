#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Routine.h"
#include "world/Vector3i.h"

namespace engine {
class Transform;
}
class Map;

// Places the weapon pick-ups once per scene run on the ground of the square of half-width 60
// around the world origin, 20 s after the scene starts (or when loading ends, if later), one per
// list entry in order; then removes its own object.
class WeaponSpawn : public engine::Component {
  public:
    static constexpr float kRadius = 60.0f;
    static constexpr float kFirstWait = 20.0f;
    // Points without ground are drawn again, this many times per entry before it is skipped.
    static constexpr int kAttempts = 100;

    void Start() override;
    engine::Routine WeaponSpaun();
    std::optional<Vector3i> GetCursor(bool inside, const engine::Transform& empty) const;

    engine::Handle<Map> map;
    // Scene data: one pick-up per entry.
    std::vector<engine::Prefab> weap;
    // Scene data: the empty probe, used only as a ray origin.
    engine::Prefab emty_gm;
    glm::vec3 rand_vc{0.0f};
    float radius = kRadius;
};
