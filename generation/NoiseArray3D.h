#pragma once

#include <memory>
#include <vector>

#include "platform/core/PerlinNoise3D.h"
#include "platform/core/Random.h"
#include "world/Vector3i.h"

// A 3D noise field sampled for one chunk and its one-cell border (18 cells per axis) on a
// lattice of 4 cells and filled in between by trilinear interpolation: 1000 noise evaluations
// per chunk instead of 5832, identical on the border cells two neighbouring chunks share.
class NoiseArray3D {
  public:
    static constexpr int step = 4;
    static constexpr int SIZE = 18;

    NoiseArray3D(float scale, engine::Random& random)
        : NoiseArray3D(std::make_shared<engine::PerlinNoise3D>(scale, random)) {}
    // Samples a field shared with other arrays.
    explicit NoiseArray3D(std::shared_ptr<engine::PerlinNoise3D> shared)
        : noise(std::move(shared)), map(SIZE * SIZE * SIZE, 0.0f) {}

    void GenerateNoise(const Vector3i& offset) { GenerateNoise(offset.x, offset.y, offset.z); }
    void GenerateNoise(int offsetX, int offsetY, int offsetZ);

    // Valid from offset - 1 to offset + 16 on each axis.
    float GetNoise(const Vector3i& pos) const { return GetNoise(pos.x, pos.y, pos.z); }
    float GetNoise(int x, int y, int z) const {
        return map[Index(x - offset.x + 1, y - offset.y + 1, z - offset.z + 1)];
    }
    static int Index(int i, int j, int k) { return i + SIZE * (j + SIZE * k); }

    std::shared_ptr<engine::PerlinNoise3D> noise;
    std::vector<float> map;  // allocated once, reused for every chunk
    Vector3i offset{0, 0, 0};
};
