#pragma once

#include <array>

#include "platform/core/PerlinNoise2D.h"
#include "platform/core/Random.h"
#include "world/Vector2i.h"

// A 2D noise field sampled for one chunk column and its one-cell border (18 x 18 columns) on a
// lattice of 4 cells and filled in between by linear interpolation. Since chunk offsets are
// multiples of 16, the lattice sits on world multiples of 4 for every chunk and neighbouring
// columns agree on the border cells they share.
class NoiseArray2D {
  public:
    static constexpr int step = 4;
    static constexpr int SIZE = 18;

    NoiseArray2D(float scale, engine::Random& random) : noise(scale, random) {}

    NoiseArray2D& SetPersistence(float p) {
        noise.SetPersistence(p);
        return *this;
    }
    NoiseArray2D& SetOctaves(int n) {
        noise.SetOctaves(n);
        return *this;
    }

    void GenerateNoise(const Vector2i& offset) { GenerateNoise(offset.x, offset.y); }
    void GenerateNoise(int offsetX, int offsetY);

    // Valid for x in offset.x - 1 .. offset.x + 16, the same for y.
    float GetNoise(int x, int y) const {
        return map[(x - offset.x + 1) + (y - offset.y + 1) * SIZE];
    }

    engine::PerlinNoise2D noise;
    std::array<float, SIZE * SIZE> map{};  // index (i, j) at i + j * SIZE
    Vector2i offset{0, 0};
};
