#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "world/Vector3i.h"

// The coordinates a world can reach. A float position keeps an eighth of a cell of precision up
// to 2^20 cells from the origin, which no walk gets near; anything beyond comes from a fault (a
// NaN or an absurd input), and the stores refuse it instead of growing towards it.
struct WorldReach {
    static constexpr int kMaxCell = 1 << 20;           // |x|, |z| of a cell
    static constexpr int kMaxCellY = 4096;             // cells above y = 0
    static constexpr int kMaxChunk = kMaxCell >> 4;    // |x|, |z| of a chunk or column
    static constexpr int kMaxChunkY = kMaxCellY >> 4;  // chunk layers

    static bool IsColumnInReach(int cx, int cz) {
        return cx >= -kMaxChunk && cx <= kMaxChunk && cz >= -kMaxChunk && cz <= kMaxChunk;
    }
    static bool IsChunkInReach(const Vector3i& c) {
        return IsColumnInReach(c.x, c.z) && c.y >= 0 && c.y < kMaxChunkY;
    }
    // The cell holding a point (each coordinate truncated toward zero), or none for a point that
    // is not finite or lies outside the reach.
    static std::optional<Vector3i> CellOf(const glm::vec3& p);
};
