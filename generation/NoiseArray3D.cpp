#include "generation/NoiseArray3D.h"

#include "platform/core/NoiseMath.h"

using engine::noise::Lerp;

void NoiseArray3D::GenerateNoise(int offsetX, int offsetY, int offsetZ) {
    offset = Vector3i(offsetX, offsetY, offsetZ);
    const engine::PerlinNoise3D& n = *noise;
    // Neighbouring blocks share their corners: 6 x 6 x 6 lattice values serve all 125 blocks.
    constexpr int L = SIZE / step + 2;
    float lattice[L][L][L];
    for (int a = 0; a < L; ++a)
        for (int b = 0; b < L; ++b)
            for (int c = 0; c < L; ++c)
                lattice[a][b][c] = n.Noise(static_cast<float>(offsetX + a * step),
                                           static_cast<float>(offsetY + b * step),
                                           static_cast<float>(offsetZ + c * step));
    float* out = map.data();
    for (int bx = 0; bx < SIZE; bx += step) {
        for (int by = 0; by < SIZE; by += step) {
            for (int bz = 0; bz < SIZE; bz += step) {
                const int a = bx / step, b = by / step, c = bz / step;
                // vXYZ: 0 on the block's low side, 1 on its high side of each axis.
                const float v000 = lattice[a][b][c], v100 = lattice[a + 1][b][c];
                const float v010 = lattice[a][b + 1][c], v110 = lattice[a + 1][b + 1][c];
                const float v001 = lattice[a][b][c + 1], v101 = lattice[a + 1][b][c + 1];
                const float v011 = lattice[a][b + 1][c + 1], v111 = lattice[a + 1][b + 1][c + 1];
                for (int i = 0; i < step && bx + i < SIZE; ++i) {
                    const float tx = i / static_cast<float>(step);
                    const float x00 = Lerp(v000, v100, tx), x10 = Lerp(v010, v110, tx);
                    const float x01 = Lerp(v001, v101, tx), x11 = Lerp(v011, v111, tx);
                    for (int j = 0; j < step && by + j < SIZE; ++j) {
                        const float ty = j / static_cast<float>(step);
                        const float y0 = Lerp(x00, x10, ty), y1 = Lerp(x01, x11, ty);
                        for (int k = 0; k < step && bz + k < SIZE; ++k)
                            out[Index(bx + i, by + j, bz + k)] =
                                Lerp(y0, y1, k / static_cast<float>(step));
                    }
                }
            }
        }
    }
}
