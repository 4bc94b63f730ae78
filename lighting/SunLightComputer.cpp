#include "lighting/SunLightComputer.h"

#include "lighting/LightComputerUtils.h"
#include "world/Map.h"

std::vector<Vector3i> SunLightComputer::list;
std::vector<Vector3i> SunLightComputer::sources;

void SunLightComputer::ComputeRayAtPosition(Map& map, int x, int z) {
    map.GetSunLightmap().SetSunHeight(map.GetMaxY(x, z) + 1, x, z);
}

void SunLightComputer::RecomputeLightAtPosition(Map& map, const Vector3i& pos) {
    SunLightMap& sun = map.GetSunLightmap();
    const int oldHeight = sun.GetSunHeight(pos.x, pos.z);
    ComputeRayAtPosition(map, pos.x, pos.z);
    const int newHeight = sun.GetSunHeight(pos.x, pos.z);
    if (newHeight < oldHeight) {
        // The ray reaches deeper: the cells that entered it spread full sunlight.
        list.clear();
        for (int y = newHeight; y <= oldHeight; ++y) {
            sun.SetLight(MIN_LIGHT, pos.x, y, pos.z);
            list.emplace_back(pos.x, y, pos.z);
        }
        Scatter(map, list);
    } else if (newHeight > oldHeight) {
        // A block now stands above the old ray: the cells below it leave the ray.
        list.clear();
        for (int y = oldHeight; y <= newHeight; ++y) list.emplace_back(pos.x, y, pos.z);
        RemoveLight(map, list);
    } else if (map.GetBlock(pos).IsAlpha()) {
        UpdateLight(map, pos);
    } else {
        RemoveLight(map, pos);
    }
}

void SunLightComputer::Scatter(Map& map, std::vector<Vector3i>& cells) {
    LightComputerUtils::Flood(map, map.GetSunLightmap(), cells, LightComputerUtils::Everywhere{});
}

void SunLightComputer::RemoveLight(Map& map, const Vector3i& pos) {
    list.clear();
    list.push_back(pos);
    RemoveLight(map, list);
}

void SunLightComputer::RemoveLight(Map& map, std::vector<Vector3i>& cells) {
    SunLightMap& sun = map.GetSunLightmap();
    for (const Vector3i& p : cells) sun.SetLight(MAX_LIGHT, p);
    sources.clear();
    for (size_t i = 0; i < cells.size(); ++i) {
        const Vector3i p = cells[i];
        if (p.y < 0) continue;
        if (sun.GetSunHeight(p.x, p.z) <= p.y) {  // in the ray: stays lit and relights
            sources.push_back(p);
            continue;
        }
        const uint8_t old = sun.GetLight(p);
        sun.SetLight(MIN_LIGHT, p);
        const uint8_t light = static_cast<uint8_t>(old - STEP_LIGHT);
        if (light < 2) continue;
        for (const Vector3i& d : Vector3i::directions) {
            const Vector3i n = p + d;
            const BlockData nb = map.GetBlock(n);
            if (nb.IsAlpha()) {
                if (sun.GetLight(n) > light)
                    sources.push_back(n);  // lit from elsewhere
                else
                    cells.push_back(n);
            }
            if (!nb.IsEmpty()) LightComputerUtils::SetLightDirty(map, n);
        }
    }
    Scatter(map, sources);
}

void SunLightComputer::UpdateLight(Map& map, const Vector3i& pos) {
    list.clear();
    for (const Vector3i& d : Vector3i::directions) list.push_back(pos + d);
    Scatter(map, list);
}
