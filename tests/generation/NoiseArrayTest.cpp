#include <memory>

#include <gtest/gtest.h>

#include "generation/NoiseArray2D.h"
#include "generation/NoiseArray3D.h"
#include "platform/core/PerlinNoise3D.h"
#include "platform/core/Random.h"

namespace {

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
    auto field = std::make_shared<engine::PerlinNoise3D>(0.025f, random);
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
