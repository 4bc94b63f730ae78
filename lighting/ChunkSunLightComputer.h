#pragma once

#include <cstdint>
#include <vector>

#include "world/Vector3i.h"

class ColumnMap;
class Map;
class SunLightMap;

// Sunlight of a freshly generated chunk column: its sun rays, then the light that the column's
// sunlit cells shed sideways into shadowed neighbours. Static work list: not re-entrant.
class ChunkSunLightComputer {
  public:
    static constexpr uint8_t MIN_LIGHT = 1;
    static constexpr uint8_t MAX_LIGHT = 15;
    static constexpr uint8_t STEP_LIGHT = 1;

    // Sun heights of chunk column (cx, cz) and a one-cell border around it (18 x 18 columns).
    static void ComputeRays(Map& map, int cx, int cz);
    // Floods sunlight from the column's sunlit cells up to the highest neighbouring ray. Light
    // enters columns that are not built yet but does not travel on from there.
    static void Scatter(Map& map, ColumnMap& columnMap, int cx, int cz);

  private:
    static void Scatter(Map& map, ColumnMap& columnMap, std::vector<Vector3i>& list);
    // Highest sun height among column (x, z) and its four horizontal neighbours.
    static int ComputeMaxY(const SunLightMap& lightmap, int x, int z);

    static std::vector<Vector3i> list;
};
