#include "lighting/LightComputer.h"

#include "lighting/LightComputerUtils.h"
#include "world/Map.h"

std::vector<Vector3i> LightComputer::list;
std::vector<Vector3i> LightComputer::sources;

void LightComputer::RecomputeLightAtPosition(Map& map, const Vector3i& pos) {
    const int old = map.GetLightmap().GetLight(pos);
    const int emitted = map.GetBlock(pos).GetLight();
    if (old > emitted) RemoveLight(map, pos);
    if (emitted >= 2) Scatter(map, pos);
}

void LightComputer::Scatter(Map& map, const Vector3i& pos) {
    list.clear();
    list.push_back(pos);
    Scatter(map, list);
}

void LightComputer::Scatter(Map& map, std::vector<Vector3i>& cells) {
    LightMap& lightmap = map.GetLightmap();
    for (const Vector3i& p : cells) {
        const int e = map.GetBlock(p).GetLight();
        if (e >= 2) lightmap.SetMaxLight(static_cast<uint8_t>(e), p);
    }
    LightComputerUtils::Flood(map, lightmap, cells, LightComputerUtils::Everywhere{});
}

void LightComputer::RemoveLight(Map& map, const Vector3i& pos) {
    list.clear();
    list.push_back(pos);
    RemoveLight(map, list);
}

void LightComputer::RemoveLight(Map& map, std::vector<Vector3i>& cells) {
    LightMap& lightmap = map.GetLightmap();
    for (const Vector3i& p : cells) lightmap.SetLight(MAX_LIGHT, p);
    sources.clear();
    for (size_t i = 0; i < cells.size(); ++i) {
        const Vector3i p = cells[i];
        if (p.y < 0) continue;
        const int old = lightmap.GetLight(p);
        lightmap.SetLight(MIN_LIGHT, p);
        const int light = old - STEP_LIGHT;
        if (light < 2) continue;
        for (const Vector3i& d : Vector3i::directions) {
            const Vector3i n = p + d;
            const BlockData nb = map.GetBlock(n);
            if (nb.IsAlpha()) {
                const int neighbourLight = lightmap.GetLight(n);
                if (neighbourLight > light)
                    sources.push_back(n);  // lit by something else
                else if (neighbourLight > MIN_LIGHT)
                    cells.push_back(n);  // a cell that reads dark already has nothing to remove
            }
            if (nb.GetLight() >= 2) sources.push_back(n);  // emitters are relit even when opaque
            if (!nb.IsEmpty()) LightComputerUtils::SetLightDirty(map, n);
        }
    }
    Scatter(map, sources);
}
