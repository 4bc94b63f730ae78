#include "meshing/BuildUtils.h"

glm::vec4 BuildUtils::GetMapColor(const Map& map, const Vector3i& pos) {
    const float light = static_cast<float>(map.GetLightmap().GetLight(pos)) / 15.0f;
    const float sun = static_cast<float>(map.GetSunLightmap().GetLight(pos)) / 15.0f;
    return {light, light, light, sun};
}

BlockData BuildUtils::GetMapBlock(const Map& map, const Vector3i& pos) {
    return map.GetBlock(pos);
}
