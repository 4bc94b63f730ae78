#include "platform/render/CellVertex.h"

#include <cmath>

#include <glm/gtc/packing.hpp>

namespace engine {
namespace {

// 16 * (v + 0.5) when that is a whole number from 0 to 511 that the shader's decoding turns
// back into v exactly; -1 otherwise (NaN included).
int Sixteenths(float v) {
    const float s = (v + 0.5f) * 16.0f;
    if (!(s >= 0.0f && s <= 511.0f) || std::floor(s) != s || s * 0.0625f - 0.5f != v) return -1;
    return int(s);
}

// 0..5 for +x, -x, +y, -y, +z, -z; -1 for anything else.
int Direction(const glm::vec3& n) {
    for (int axis = 0; axis < 3; ++axis) {
        const float a = n[axis], b = n[(axis + 1) % 3], c = n[(axis + 2) % 3];
        if (b != 0.0f || c != 0.0f) continue;
        if (a == 1.0f) return 2 * axis;
        if (a == -1.0f) return 2 * axis + 1;
    }
    return -1;
}

}  // namespace

std::optional<CellVertex> CellVertex::Pack(const glm::vec3& position, const glm::vec3& normal,
                                           const glm::vec2& uv) {
    const int x = Sixteenths(position.x), y = Sixteenths(position.y), z = Sixteenths(position.z);
    const int direction = Direction(normal);
    if (x < 0 || y < 0 || z < 0 || direction < 0) return std::nullopt;
    CellVertex v{};
    v.cell[0] = uint8_t(x & 255);
    v.cell[1] = uint8_t(y & 255);
    v.cell[2] = uint8_t(z & 255);
    v.cell[3] = uint8_t(kMarker | (x >> 8) | (y >> 8) << 1 | (z >> 8) << 2 | direction << 3);
    v.uv = glm::packHalf2x16(uv);
    return v;
}

}  // namespace engine
