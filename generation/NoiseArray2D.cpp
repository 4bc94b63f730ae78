#include "generation/NoiseArray2D.h"

namespace {
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void NoiseArray2D::GenerateNoise(int offsetX, int offsetY) {
    offset = Vector2i(offsetX, offsetY);
    for (int bx = 0; bx < SIZE; bx += step) {
        for (int by = 0; by < SIZE; by += step) {
            const int px = offsetX + bx, py = offsetY + by;
            const int qx = px + step, qy = py + step;
            const float a = noise.Noise(static_cast<float>(px), static_cast<float>(py));
            const float b = noise.Noise(static_cast<float>(qx), static_cast<float>(py));
            const float c = noise.Noise(static_cast<float>(px), static_cast<float>(qy));
            const float d = noise.Noise(static_cast<float>(qx), static_cast<float>(qy));
            for (int i = 0; i < step && bx + i < SIZE; ++i) {
                const float tx = i / static_cast<float>(step);
                const float low = lerp(a, b, tx), high = lerp(c, d, tx);
                for (int j = 0; j < step && by + j < SIZE; ++j)
                    map[(bx + i) + (by + j) * SIZE] = lerp(low, high, j / static_cast<float>(step));
            }
        }
    }
}
