#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

namespace engine {

// The eight-byte vertex of meshes built from block cells, against 20 bytes for any other mesh:
// the position on the sixteenth grid of the box from -0.5 to 31.4375 on each axis (a chunk of 16
// cells with its corners on half cells fits), the normal as one of the six axis directions and
// the texture coordinate as two half floats.
//
// Bytes 0..2 hold the low eight bits of 16 * (p + 0.5) for x, y and z. Byte 3 holds 128, the
// three ninth bits (x in bit 0, y in bit 1, z in bit 2), the normal's direction in bits 3..5
// (0..5: +x, -x, +y, -y, +z, -z) and in bit 6 whether the mesh's colours went up as (r, a) pairs
// (kGreyColors). The vertex shader reads the four bytes as integers turned into floats, so a
// float-form position, whose fourth component is 1, never looks like one; it gets back exactly
// the position and normal packed, and the half floats decode as the float form's do.
struct CellVertex {
    uint8_t cell[4];
    uint32_t uv;

    static constexpr int kMarker = 128;
    static constexpr int kGreyColors = 64;

    // The vertex in this form; none when the position or the normal has no such form (off the
    // grid, outside the box, not an axis direction, not a number).
    static std::optional<CellVertex> Pack(const glm::vec3& position, const glm::vec3& normal,
                                          const glm::vec2& uv);
};
static_assert(sizeof(CellVertex) == 8);

}  // namespace engine
