#include "platform/core/TileNoise.h"

#include <stb_perlin.h>

namespace engine {

float HashNoise(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                 seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

float TileablePerlinNoise(float x, float y, float z, int period) {
    // stb's improved Perlin noise wraps each axis on its own; z is left unwrapped.
    return stb_perlin_noise3(x, y, z, period, period, 0);
}

}  // namespace engine
