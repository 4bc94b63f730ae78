#include "platform/core/PerlinNoise3D.h"

#include <cmath>

#include "platform/core/Random.h"

namespace engine {

const std::array<int16_t, 256> PerlinNoise3D::perm = {
    225, 155, 210, 108, 175, 199, 221, 144, 203, 116, 70,  213, 69,  158, 33,  252, 5,   82,  173,
    133, 222, 139, 174, 27,  9,   71,  90,  246, 75,  130, 91,  191, 169, 138, 2,   151, 194, 235,
    81,  7,   25,  113, 228, 159, 205, 253, 134, 142, 248, 65,  224, 217, 22,  121, 229, 63,  89,
    103, 96,  104, 156, 17,  201, 129, 36,  8,   165, 110, 237, 117, 231, 56,  132, 211, 152, 20,
    181, 111, 239, 218, 170, 163, 51,  172, 157, 47,  80,  212, 176, 250, 87,  49,  99,  242, 136,
    189, 162, 115, 44,  43,  124, 94,  150, 16,  141, 247, 32,  10,  198, 223, 255, 72,  53,  131,
    84,  57,  220, 197, 58,  50,  208, 11,  241, 28,  3,   192, 62,  202, 18,  215, 153, 24,  76,
    41,  15,  179, 39,  46,  55,  6,   128, 167, 23,  188, 106, 34,  187, 140, 164, 73,  112, 182,
    244, 195, 227, 13,  35,  77,  196, 185, 26,  200, 226, 119, 31,  123, 168, 125, 249, 68,  183,
    230, 177, 135, 160, 180, 12,  1,   243, 148, 102, 166, 38,  238, 251, 37,  240, 126, 64,  74,
    161, 40,  184, 149, 171, 178, 101, 66,  29,  59,  146, 61,  254, 107, 42,  86,  154, 4,   236,
    232, 120, 21,  233, 209, 45,  98,  193, 114, 78,  19,  206, 14,  118, 127, 48,  79,  147, 85,
    30,  207, 219, 54,  88,  234, 190, 122, 95,  67,  143, 109, 137, 214, 145, 93,  92,  100, 245,
    0,   216, 186, 60,  83,  105, 97,  204, 52};

PerlinNoise3D::PerlinNoise3D(float scale, Random& random) {
    // Uniform on the sphere: z uniform in [-1, 1], angle uniform around the axis.
    for (glm::vec3& g : gradients) {
        const float u1 = random.Value();
        const float u2 = random.Value();
        const float z = 1 - 2 * u1;
        const float r = std::sqrt(std::fmax(0.0f, 1 - z * z));
        const float angle = 6.2831855f * u2;
        g = glm::vec3(r * std::cos(angle), r * std::sin(angle), z);
    }
    this->scale = scale;
}

float PerlinNoise3D::PerlinNoise(float x, float y, float z) const {
    using noise::Lerp;
    const int ix = noise::FloorToInt(x), iy = noise::FloorToInt(y), iz = noise::FloorToInt(z);
    const float fx = x - ix, fy = y - iy, fz = z - iz;
    const float sx = Smooth(fx), sy = Smooth(fy), sz = Smooth(fz);
    // Index(ix, iy, iz) with the inner permutations of each (y, z) pair taken once.
    const int pz0 = Permutate(iz), pz1 = Permutate(iz + 1);
    const int p00 = Permutate(iy + pz0), p10 = Permutate(iy + 1 + pz0);
    const int p01 = Permutate(iy + pz1), p11 = Permutate(iy + 1 + pz1);
    auto lattice = [&](int pyz, int dx, float gx, float gy, float gz) {
        const glm::vec3& g = gradients[Permutate(ix + dx + pyz)];
        return g.x * gx + g.y * gy + g.z * gz;
    };
    const float a = Lerp(lattice(p00, 0, fx, fy, fz), lattice(p00, 1, fx - 1, fy, fz), sx);
    const float b = Lerp(lattice(p10, 0, fx, fy - 1, fz), lattice(p10, 1, fx - 1, fy - 1, fz), sx);
    const float c = Lerp(lattice(p01, 0, fx, fy, fz - 1), lattice(p01, 1, fx - 1, fy, fz - 1), sx);
    const float d =
        Lerp(lattice(p11, 0, fx, fy - 1, fz - 1), lattice(p11, 1, fx - 1, fy - 1, fz - 1), sx);
    return Lerp(Lerp(a, b, sy), Lerp(c, d, sy), sz);
}

}  // namespace engine
