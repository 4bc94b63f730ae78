#include <cmath>

#include <gtest/gtest.h>

#include "generation/NoiseArray2D.h"
#include "generation/NoiseArray3D.h"
#include "generation/PerlinNoise2D.h"
#include "generation/PerlinNoise3D.h"
#include "platform/core/PerlinNoise.h"

namespace {

TEST(PerlinNoise3D, IsZeroAtEveryLatticePoint) {
    engine::Random random(7);
    PerlinNoise3D noise(0.25f, random);
    for (auto [x, y, z] : {std::tuple{0, 0, 0}, {-3, 7, 2}, {255, -256, 31}}) {
        EXPECT_EQ(noise.PerlinNoise(x, y, z), 0.0f);
        // Noise scales first: 4 world units are one lattice step.
        EXPECT_EQ(noise.Noise(4.0f * x, 4.0f * y, 4.0f * z), 0.5f);
    }
    // ...and not zero everywhere.
    EXPECT_NE(noise.PerlinNoise(0.5f, 0.25f, 0.75f), 0.0f);
}

TEST(PerlinNoise3D, PermutationWrapsAndSmoothStepHitsItsEnds) {
    engine::Random random(1);
    PerlinNoise3D noise(1, random);
    EXPECT_EQ(noise.Permutate(-1), 52);
    EXPECT_EQ(noise.Permutate(256), 225);
    EXPECT_EQ(noise.Permutate(0), 225);
    EXPECT_EQ(noise.Index(0, 0, 0), noise.Permutate(noise.Permutate(225)));
    EXPECT_EQ(PerlinNoise3D::Smooth(0), 0);
    EXPECT_EQ(PerlinNoise3D::Smooth(0.5f), 0.5f);
    EXPECT_EQ(PerlinNoise3D::Smooth(1), 1);
}

TEST(PerlinNoise3D, GradientsAreUnitVectorsReproducedBySeed) {
    engine::Random a(42), b(42), c(43);
    PerlinNoise3D na(1, a), nb(1, b), nc(1, c);
    for (const glm::vec3& g : na.gradients)
        EXPECT_NEAR(std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z), 1.0f, 1e-5f);
    EXPECT_EQ(na.gradients, nb.gradients);
    EXPECT_NE(na.gradients, nc.gradients);
}

TEST(PerlinNoise3D, BlendsTheEightLatticeDotProductsWithSmoothedWeights) {
    engine::Random random(13);
    PerlinNoise3D n(1, random);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    for (int i = 0; i < 200; ++i) {
        const float x = random.Range(-300.0f, 300.0f), y = random.Range(-300.0f, 300.0f),
                    z = random.Range(-300.0f, 300.0f);
        const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y)),
                  iz = static_cast<int>(std::floor(z));
        const float fx = x - ix, fy = y - iy, fz = z - iz;
        const float sx = n.Smooth(fx), sy = n.Smooth(fy), sz = n.Smooth(fz);
        const float a =
            lerp(n.Lattice(ix, iy, iz, fx, fy, fz), n.Lattice(ix + 1, iy, iz, fx - 1, fy, fz), sx);
        const float b = lerp(n.Lattice(ix, iy + 1, iz, fx, fy - 1, fz),
                             n.Lattice(ix + 1, iy + 1, iz, fx - 1, fy - 1, fz), sx);
        const float c = lerp(n.Lattice(ix, iy, iz + 1, fx, fy, fz - 1),
                             n.Lattice(ix + 1, iy, iz + 1, fx - 1, fy, fz - 1), sx);
        const float d = lerp(n.Lattice(ix, iy + 1, iz + 1, fx, fy - 1, fz - 1),
                             n.Lattice(ix + 1, iy + 1, iz + 1, fx - 1, fy - 1, fz - 1), sx);
        ASSERT_EQ(n.PerlinNoise(x, y, z), lerp(lerp(a, b, sy), lerp(c, d, sy), sz))
            << x << " " << y << " " << z;
    }
}

TEST(PerlinNoise3D, StaysInRangeAndVariesSmoothly) {
    engine::Random random(3);
    PerlinNoise3D noise(1, random);
    float lo = 1, hi = -1;
    for (int i = 0; i < 20000; ++i) {
        const float x = i * 0.0173f, y = i * 0.0071f - 9, z = 4 - i * 0.0113f;
        const float v = noise.PerlinNoise(x, y, z);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        EXPECT_LT(std::fabs(noise.PerlinNoise(x + 0.001f, y, z) - v), 0.01f);
    }
    EXPECT_GE(lo, -1.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_LT(lo, -0.2f);
    EXPECT_GT(hi, 0.2f);
}

TEST(PerlinNoise2D, SumsOctavesOfThePlatformNoise) {
    engine::Random random(5);
    PerlinNoise2D noise(0.02f, random);
    EXPECT_GE(noise.offset.x, -100.0f);
    EXPECT_LE(noise.offset.x, 100.0f);
    const float x = 13, y = -27;
    const float nx = 0.02f * x + noise.offset.x, ny = 0.02f * y + noise.offset.y;

    EXPECT_EQ(noise.SetOctaves(1).Noise(x, y), engine::PerlinNoise(nx, ny));
    noise.SetOctaves(3).SetPersistence(0.25f);
    const float three = engine::PerlinNoise(nx, ny) + 0.25f * engine::PerlinNoise(nx * 2, ny * 2) +
                        0.0625f * engine::PerlinNoise(nx * 4, ny * 4);
    EXPECT_FLOAT_EQ(noise.Noise(x, y), three);
    EXPECT_EQ(noise.SetOctaves(0).Noise(x, y), 0.0f);
}

TEST(NoiseArray2D, IndexesFromOffsetMinusOneAndAgreesAcrossColumns) {
    engine::Random random(9);
    NoiseArray2D west(1.0f / 180, random);
    west.SetOctaves(5).SetPersistence(0.5f);
    NoiseArray2D east = west;  // the same field, a second cache
    west.GenerateNoise(Vector2i(-16, 32));
    east.GenerateNoise(16 - 16, 32);

    EXPECT_EQ(west.GetNoise(-17, 31), west.map[0]);
    EXPECT_EQ(west.GetNoise(0, 48), west.map[17 + 17 * 18]);
    // Array index (i, j) holds the field at offset + (i, j); lattice points are exact samples.
    EXPECT_EQ(west.map[4 + 8 * 18], west.noise.Noise(-12, 40));
    EXPECT_FLOAT_EQ(west.map[2 + 0 * 18],
                    (west.noise.Noise(-16, 32) + west.noise.Noise(-12, 32)) / 2);
    // Columns x = -1 and x = 0 lie in both arrays.
    for (int z = 31; z <= 48; ++z) {
        EXPECT_EQ(west.GetNoise(-1, z), east.GetNoise(-1, z)) << z;
        EXPECT_EQ(west.GetNoise(0, z), east.GetNoise(0, z)) << z;
    }
}

TEST(NoiseArray3D, NeighboursSharingOneFieldAgreeOnTheirBorder) {
    engine::Random random(11);
    auto field = std::make_shared<PerlinNoise3D>(0.025f, random);
    NoiseArray3D a(field), b(field);
    a.GenerateNoise(Vector3i(0, 0, 0));
    b.GenerateNoise(16, 0, 0);
    for (int x : {15, 16})
        for (int y = -1; y <= 16; ++y)
            for (int z = -1; z <= 16; ++z)
                ASSERT_EQ(a.GetNoise(x, y, z), b.GetNoise(x, y, z)) << x << " " << y << " " << z;

    EXPECT_EQ(a.GetNoise(-1, -1, -1), a.map[0]);
    EXPECT_EQ(a.GetNoise(Vector3i(16, 16, 16)), a.map.back());
    EXPECT_EQ(a.map[NoiseArray3D::Index(8, 4, 12)], field->Noise(8, 4, 12));
    // Halfway along z between two lattice points.
    EXPECT_FLOAT_EQ(a.map[NoiseArray3D::Index(4, 0, 2)],
                    (field->Noise(4, 0, 0) + field->Noise(4, 0, 4)) / 2);
}

}  // namespace
