#pragma once

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/NoiseMath.h"

namespace engine {

class Random;

// Gradient lattice noise in 3D: a fixed permutation hashes each lattice point to one of 256
// random unit gradients; the value is 0 at every lattice point and about -1..1 in between. The
// gradients are drawn from `random` when the noise is made, so each generator is a field of its
// own while the same seed gives the same field.
class PerlinNoise3D {
  public:
    static constexpr int GradientSizeTable = 256;

    PerlinNoise3D(float scale, Random& random);

    // Raw noise at a point in noise space (no scale), plus 0.5 for `Noise`.
    float Noise(float x, float y, float z) const {
        return PerlinNoise(scale * x, scale * y, scale * z) + 0.5f;
    }
    float PerlinNoise(float x, float y, float z) const;

    int Permutate(int x) const { return perm[x & 255]; }
    int Index(int ix, int iy, int iz) const {
        return Permutate(ix + Permutate(iy + Permutate(iz)));
    }
    float Lattice(int ix, int iy, int iz, float fx, float fy, float fz) const {
        const glm::vec3& g = gradients[Index(ix, iy, iz)];
        return g.x * fx + g.y * fy + g.z * fz;
    }
    static float Smooth(float t) { return noise::SmoothStep(t); }

    std::array<glm::vec3, GradientSizeTable> gradients;
    static const std::array<int16_t, 256> perm;
    float scale = 1;
};

}  // namespace engine
