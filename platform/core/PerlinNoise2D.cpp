#include "platform/core/PerlinNoise2D.h"

#include "platform/core/PerlinNoise.h"
#include "platform/core/Random.h"

namespace engine {

PerlinNoise2D::PerlinNoise2D(float scale, Random& random) : scale(scale) {
    // Two separate statements: the draw order (x, then y) is part of what a seed reproduces.
    offset.x = random.Range(-100.0f, 100.0f);
    offset.y = random.Range(-100.0f, 100.0f);
}

float PerlinNoise2D::Noise(float x, float y) const {
    float sum = 0, frequency = 1, amplitude = 1;
    const float nx = scale * x + offset.x;
    const float ny = scale * y + offset.y;
    for (int i = 0; i < octaves; ++i) {
        if (i > 0) {
            frequency *= 2;
            amplitude *= persistence;
        }
        sum += amplitude * PerlinNoise(nx * frequency, ny * frequency);
    }
    return sum;
}

}  // namespace engine
