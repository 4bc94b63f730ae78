#include "platform/PerlinNoise.h"

#include <stb_perlin.h>

namespace engine {

float PerlinNoise(float x, float y) {
    // stb's improved Perlin noise on the z = 0 plane lies in -1..1; halve and shift it into 0..1.
    return 0.5f + 0.5f * stb_perlin_noise3(x, y, 0.0f, 0, 0, 0);
}

}  // namespace engine
