#include "generation/NoiseArray2D.h"

#include "platform/core/NoiseMath.h"

using engine::noise::Lerp;

void NoiseArray2D::GenerateNoise(int offsetX, int offsetY) {
    offset = Vector2i(offsetX, offsetY);
    // Neighbouring blocks share their corners: 6 x 6 lattice values serve all 25 blocks.
    constexpr int L = SIZE / step + 2;
    float lattice[L][L];
    for (int a = 0; a < L; ++a)
        for (int b = 0; b < L; ++b)
            lattice[a][b] = noise.Noise(static_cast<float>(offsetX + a * step),
                                        static_cast<float>(offsetY + b * step));
    for (int bx = 0; bx < SIZE; bx += step) {
        for (int by = 0; by < SIZE; by += step) {
            const int a = bx / step, b = by / step;
            const float va = lattice[a][b], vb = lattice[a + 1][b];
            const float vc = lattice[a][b + 1], vd = lattice[a + 1][b + 1];
            for (int i = 0; i < step && bx + i < SIZE; ++i) {
                const float tx = i / static_cast<float>(step);
                const float low = Lerp(va, vb, tx), high = Lerp(vc, vd, tx);
                for (int j = 0; j < step && by + j < SIZE; ++j)
                    map[(bx + i) + (by + j) * SIZE] = Lerp(low, high, j / static_cast<float>(step));
            }
        }
    }
}
