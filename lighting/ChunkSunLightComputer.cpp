#include "lighting/ChunkSunLightComputer.h"

#include <algorithm>

#include "lighting/LightComputerUtils.h"
#include "lighting/SunLightComputer.h"
#include "world/ColumnMap.h"
#include "world/Map.h"

std::vector<Vector3i> ChunkSunLightComputer::list;

void ChunkSunLightComputer::ComputeRays(Map& map, int cx, int cz) {
    for (int z = 16 * cz - 1; z <= 16 * cz + 16; ++z)
        for (int x = 16 * cx - 1; x <= 16 * cx + 16; ++x)
            SunLightComputer::ComputeRayAtPosition(map, x, z);
}

int ChunkSunLightComputer::ComputeMaxY(const SunLightMap& lightmap, int x, int z) {
    return std::max({lightmap.GetSunHeight(x, z), lightmap.GetSunHeight(x - 1, z),
                     lightmap.GetSunHeight(x + 1, z), lightmap.GetSunHeight(x, z - 1),
                     lightmap.GetSunHeight(x, z + 1)});
}

void ChunkSunLightComputer::Scatter(Map& map, ColumnMap& columnMap, int cx, int cz) {
    const SunLightMap& sun = map.GetSunLightmap();
    list.clear();
    for (int x = 16 * cx; x <= 16 * cx + 15; ++x)
        for (int z = 16 * cz; z <= 16 * cz + 15; ++z) {
            const int top = ComputeMaxY(sun, x, z);
            for (int y = 0; y <= top; ++y)
                if (sun.GetLight(x, y, z) >= 2) list.emplace_back(x, y, z);
        }
    Scatter(map, columnMap, list);
}

void ChunkSunLightComputer::Scatter(Map& map, ColumnMap& columnMap, std::vector<Vector3i>& cells) {
    // A lit cell of a column the generator has not taken yet keeps its light but passes nothing on.
    LightComputerUtils::Flood(map, map.GetSunLightmap(), cells, [&columnMap](const Vector3i& p) {
        return columnMap.IsBuilt(p.x >> 4, p.z >> 4);
    });
}
