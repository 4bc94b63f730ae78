#include "platform/core/PerlinNoise.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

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

}  // namespace
