#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "world/Check.h"
#include "world/Vector2i.h"

// A fixed 16x16 block of values addressed by local (x, z) 0..15, x fastest; every cell starts at
// zero.
template <class I>
class Chunk2D {
  public:
    static constexpr int SIZE = 16;

    I Get(int x, int z) const { return chunk[Index(x, z)]; }
    void Set(I val, int x, int z) { chunk[Index(x, z)] = val; }

    std::array<I, SIZE * SIZE> chunk{};

  private:
    static size_t Index(int x, int z) {
        if ((x | z) & ~(SIZE - 1))
            WorldIndexFailure("Chunk2D: local position " + Vector2i(x, z).ToString() +
                              " outside 0..15");
        return static_cast<size_t>(x | (z << 4));
    }
};
