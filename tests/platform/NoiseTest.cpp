#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/core/PerlinNoise.h"
#include "platform/core/PerlinNoise2D.h"
#include "platform/core/PerlinNoise3D.h"
#include "platform/core/Random.h"
#include "platform/core/TileNoise.h"
#include "platform/core/ValueNoise.h"

namespace {

using engine::PerlinNoise2D;
using engine::PerlinNoise3D;

TEST(PerlinNoise, IsHalfAtIntegerPointsAndRepeatsExactly) {
    for (auto [x, y] : {std::pair{0.f, 0.f}, {-3.f, 7.f}, {12.f, -40.f}})
        EXPECT_FLOAT_EQ(engine::PerlinNoise(x, y), 0.5f) << x << "," << y;
    EXPECT_EQ(engine::PerlinNoise(1.37f, -8.21f), engine::PerlinNoise(1.37f, -8.21f));
}

TEST(PerlinNoise, CoversZeroToOneAroundAMeanOfOneHalf) {
    double sum = 0, lo = 1, hi = 0;
    int n = 0;
    for (int i = 0; i < 300; ++i)
        for (int j = 0; j < 300; ++j) {
            const float v = engine::PerlinNoise(i * 0.173f - 20.f, j * 0.131f + 5.f);
            sum += v;
            lo = std::min<double>(lo, v);
            hi = std::max<double>(hi, v);
            ++n;
        }
    EXPECT_NEAR(sum / n, 0.5, 0.02);
    EXPECT_GE(lo, -0.01);
    EXPECT_LE(hi, 1.01);
    EXPECT_LT(lo, 0.2);  // the field really uses its range, not a narrow band
    EXPECT_GT(hi, 0.8);
}

TEST(PerlinNoise, IsSmooth) {
    // Neighbouring samples a hundredth apart never jump.
    for (int i = 0; i < 2000; ++i) {
        const float x = i * 0.01f - 7.f, y = 3.3f + i * 0.004f;
        EXPECT_LT(std::fabs(engine::PerlinNoise(x, y) - engine::PerlinNoise(x + 0.01f, y)), 0.03f);
    }
}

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

TEST(TileablePerlinNoise, RepeatsWithItsPeriodAndDiffersByField) {
    for (int period : {2, 4, 8}) {
        for (int i = 0; i < 64; ++i) {
            // Sixteenths, as a 16-texel tile samples it: exact in float, so the wrap is exact.
            const float x = static_cast<float>(i % 16) / 16 * static_cast<float>(period);
            const float y = static_cast<float>(i / 4) / 16 * static_cast<float>(period);
            const float v = engine::TileablePerlinNoise(x, y, 0.37f, period);
            EXPECT_EQ(v, engine::TileablePerlinNoise(x + period, y, 0.37f, period)) << period;
            EXPECT_EQ(v, engine::TileablePerlinNoise(x, y - period, 0.37f, period)) << period;
            EXPECT_LE(std::fabs(v), 1.01f);
        }
        EXPECT_NE(engine::TileablePerlinNoise(0.3f, 0.6f, 0.37f, period),
                  engine::TileablePerlinNoise(0.3f, 0.6f, 5.3f, period));
    }
}

TEST(HashNoise, IsUniformInZeroToOneAndSeedsAreIndependent) {
    double sum = 0;
    int same = 0, n = 0;
    float lo = 1, hi = 0;
    for (int y = -40; y < 40; ++y)
        for (int x = -40; x < 40; ++x, ++n) {
            const float v = engine::HashNoise(x, y, 11);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            sum += v;
            if (v == engine::HashNoise(x, y, 12)) ++same;
        }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_NEAR(sum / n, 0.5, 0.02);
    EXPECT_LT(same, 3);
}

TEST(ValueNoise, JoinsAcrossItsEdgesStaysInRangeAndFollowsItsSeed) {
    const engine::ValueNoise noise(8, 71), again(8, 71), other(8, 72);
    for (int i = 0; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100;
        // The last stretch before an edge runs into the first value after it.
        EXPECT_NEAR(noise.At(0.99999f, t), noise.At(0.0f, t), 1e-3f) << t;
        EXPECT_NEAR(noise.At(t, 0.99999f), noise.At(t, 0.0f), 1e-3f) << t;
        const float v = noise.At(t, 1 - t);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        EXPECT_EQ(v, again.At(t, 1 - t));
    }
    EXPECT_NE(noise.At(0.3f, 0.4f), other.At(0.3f, 0.4f));
}

TEST(ValueNoise, LatticeRowsRunAlongUInTheOrderTheSeedDrawsThem) {
    // The seed's values, one row of the lattice after another: (u, v) = (i, j) / period is
    // value j * period + i, so a picture painted from it is not read transposed.
    constexpr int kPeriod = 4;
    std::mt19937 gen(71);
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    float lattice[kPeriod][kPeriod];
    for (auto& row : lattice)
        for (float& value : row) value = d(gen);
    const engine::ValueNoise noise(kPeriod, 71);
    for (int j = 0; j < kPeriod; ++j)
        for (int i = 0; i < kPeriod; ++i)
            EXPECT_EQ(noise.At(float(i) / kPeriod, float(j) / kPeriod), lattice[j][i])
                << i << ", " << j;
}

}  // namespace
