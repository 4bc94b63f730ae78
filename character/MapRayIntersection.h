#pragma once

#include <limits>
#include <optional>

#include <glm/glm.hpp>

#include "character/Ray.h"
#include "world/Vector3i.h"

class Map;

// Rays against the block grid. Every cell that is neither empty nor fluid stops a ray, so plants
// do and water does not.
class MapRayIntersection {
  public:
    MapRayIntersection() = delete;

    static constexpr float MISS = std::numeric_limits<float>::max();

    // Distance along the ray to the unit cube centred at `blockPos` (where the ray leaves it when
    // it starts inside), or MISS.
    static float BlockRayIntersection(const glm::vec3& blockPos, const Ray& ray);
    // The first point within `distance` where the ray meets a stopping cell, or none; a surface
    // exactly at `distance` counts as none.
    static std::optional<glm::vec3> Intersection(const Map& map, const Ray& ray, float distance);

    // How far past the hit surface (into the block or back out of it) a cursor's cell is taken.
    static constexpr float kSurfaceOffset = 0.01f;
    // The one cursor search of the block tool, the bed and the spawners: the cell of the first
    // stopping block the ray meets within `reach` (inside), or the cell just in front of it;
    // none when nothing is met.
    static std::optional<Vector3i> Cursor(const Map& map, const Ray& ray, float reach, bool inside);
};
