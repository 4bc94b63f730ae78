#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "world/Check.h"
#include "world/Vector3i.h"

// A fixed 16x16x16 block of values addressed by local coordinates 0..15, x fastest in memory, then
// y, then z; every cell starts at the element type's zero value.
template <class I>
class Chunk3D {
  public:
    static constexpr int SIZE = 16;

    I Get(const Vector3i& pos) const { return Get(pos.x, pos.y, pos.z); }
    I Get(int x, int y, int z) const { return chunk[Index(x, y, z)]; }
    void Set(I val, const Vector3i& pos) { Set(val, pos.x, pos.y, pos.z); }
    void Set(I val, int x, int y, int z) { chunk[Index(x, y, z)] = val; }

    std::array<I, SIZE * SIZE * SIZE> chunk{};

  private:
    static size_t Index(int x, int y, int z) {
        // Callers pass masked coordinates, for which the compiler drops this test.
        if ((x | y | z) & ~(SIZE - 1))
            WorldIndexFailure("Chunk3D: local position " + Vector3i(x, y, z).ToString() +
                              " outside 0..15");
        return static_cast<size_t>(x | (y << 4) | (z << 8));
    }
};
