#include "world/WorldReach.h"

#include <cmath>

std::optional<Vector3i> WorldReach::CellOf(const glm::vec3& p) {
    // Checked before the conversion: a float out of an int's range converts to nothing defined.
    const float limit = static_cast<float>(kMaxCell);
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(p[i]) || std::fabs(p[i]) > limit) return std::nullopt;
    return Vector3i(static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.z));
}
