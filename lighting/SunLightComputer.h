#pragma once

#include <cstdint>
#include <vector>

#include "world/Vector3i.h"

class Map;

// Repairs sunlight after a single cell changed: the sun ray of the cell's column and the
// scattered sunlight around it. Sunlight spreads sideways and downwards from the cells in the ray
// through empty and see-through cells, losing 1 when it leaves an empty cell and 2 when it leaves a
// block. Static work lists: not re-entrant.
class SunLightComputer {
  public:
    static constexpr uint8_t MIN_LIGHT = 1;
    static constexpr uint8_t MAX_LIGHT = 15;
    static constexpr uint8_t STEP_LIGHT = 1;

    // Sun height of column (x, z): one above its topmost non-empty cell.
    static void ComputeRayAtPosition(Map& map, int x, int z);
    static void RecomputeLightAtPosition(Map& map, const Vector3i& pos);

  private:
    // Floods from the cells of the list, walked by index while it grows.
    static void Scatter(Map& map, std::vector<Vector3i>& list);
    static void RemoveLight(Map& map, const Vector3i& pos);
    // Removes the light that depended on the cells of the list, then refills from the cells that
    // stay lit (in the ray, or brighter than the removal).
    static void RemoveLight(Map& map, std::vector<Vector3i>& list);
    // Refills the cell from its six neighbours.
    static void UpdateLight(Map& map, const Vector3i& pos);

    static std::vector<Vector3i> list;
    static std::vector<Vector3i> sources;
};
