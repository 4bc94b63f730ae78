#pragma once

#include <optional>

#include "character/Ray.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "world/Vector3i.h"

namespace engine {
class GameObject;
}
class Map;

// The ground dropper: a probe ray from `empty` along its forward looks for ground within 1000
// units; after 10 s of frames with ground found, it puts one `pokemon` on the ground there,
// turned by a random quarter turn, and removes itself.
class RAyCast : public engine::Component {
  public:
    static constexpr float kReach = 1000.0f;
    static constexpr float kGroundSeconds = 10.0f;

    engine::Handle<Map> map;
    // The probe; this object itself when none is set.
    engine::Handle<engine::GameObject> empty;
    engine::Prefab pokemon;
    float timve_go = kGroundSeconds;
    float random_angle = 0.0f;
    int rand = 0;

    void Start() override;
    void Update() override;

    // The cursor search of the block tool from any ray: the cell of the first block the ray meets
    // within `reach` (inside), or the cell just in front of it; none when nothing is met.
    static std::optional<Vector3i> GetCursor(const Map& map, const Ray& ray, float reach,
                                             bool inside);

  private:
    std::optional<Vector3i> Probe() const;
};
