#include "generation/NoiseArray3D.h"

namespace {
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void NoiseArray3D::GenerateNoise(int offsetX, int offsetY, int offsetZ) {
    offset = Vector3i(offsetX, offsetY, offsetZ);
    const PerlinNoise3D& n = *noise;
    float* out = map.data();
    for (int bx = 0; bx < SIZE; bx += step) {
        for (int by = 0; by < SIZE; by += step) {
            for (int bz = 0; bz < SIZE; bz += step) {
                const float px = static_cast<float>(offsetX + bx);
                const float py = static_cast<float>(offsetY + by);
                const float pz = static_cast<float>(offsetZ + bz);
                const float qx = px + step, qy = py + step, qz = pz + step;
                // vXYZ: 0 on the p side, 1 on the q side of each axis.
                const float v000 = n.Noise(px, py, pz), v100 = n.Noise(qx, py, pz);
                const float v010 = n.Noise(px, qy, pz), v110 = n.Noise(qx, qy, pz);
                const float v001 = n.Noise(px, py, qz), v101 = n.Noise(qx, py, qz);
                const float v011 = n.Noise(px, qy, qz), v111 = n.Noise(qx, qy, qz);
                for (int i = 0; i < step && bx + i < SIZE; ++i) {
                    const float tx = i / static_cast<float>(step);
                    const float x00 = lerp(v000, v100, tx), x10 = lerp(v010, v110, tx);
                    const float x01 = lerp(v001, v101, tx), x11 = lerp(v011, v111, tx);
                    for (int j = 0; j < step && by + j < SIZE; ++j) {
                        const float ty = j / static_cast<float>(step);
                        const float y0 = lerp(x00, x10, ty), y1 = lerp(x01, x11, ty);
                        for (int k = 0; k < step && bz + k < SIZE; ++k)
                            out[Index(bx + i, by + j, bz + k)] =
                                lerp(y0, y1, k / static_cast<float>(step));
                    }
                }
            }
        }
    }
}
