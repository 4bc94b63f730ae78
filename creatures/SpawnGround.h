#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "character/MapRayIntersection.h"
#include "platform/scene/Prefab.h"
#include "world/Vector3i.h"

namespace engine {
class Scene;
class Random;
class Transform;
}  // namespace engine
class Map;

// The ground search the spawners share: a random probe point above the square around the world
// origin, a ray straight down from it against the block map, and the place a spawned object
// stands on the cell found.
class SpawnGround {
  public:
    static constexpr float kReach = 1000.0f;
    static constexpr float kProbeHeight = 100.0f;
    static constexpr float kSurfaceOffset = MapRayIntersection::kSurfaceOffset;

    // The cell of the first block hit within reach along the transform's forward (inside) or the
    // empty cell just in front of it; none when nothing is hit.
    static std::optional<Vector3i> GetCursor(const Map& map, bool inside,
                                             const engine::Transform& empty);

    // A probe point (radius sin a, 100, radius cos b) with a and b drawn in [0, 360] and taken as
    // radians: it lies in the square of half-width `radius`, not on a disc.
    static glm::vec3 ProbePoint(engine::Random& random, float radius);

    // One attempt: draws a probe point into `rand_vc`, puts the probe (`probe`, or a bare object
    // when there is none) there looking straight down, searches and removes the probe again.
    // Returns where a spawned object stands: half a cell below the centre of the free cell above
    // the ground.
    static std::optional<glm::vec3> Find(engine::Scene& scene, engine::Random& random,
                                         const Map& map, const engine::Prefab& probe, float radius,
                                         glm::vec3& rand_vc);

    // Places one object per template in order, each where Find succeeds within `attempts`
    // tries; an entry that finds no ground is skipped with one log line naming `owner` and `what`.
    static void PlaceAll(engine::Scene& scene, engine::Random& random, const Map& map,
                         const std::vector<engine::Prefab>& templates, const engine::Prefab& probe,
                         float radius, glm::vec3& rand_vc, int attempts, const std::string& owner,
                         const std::string& what);
};
