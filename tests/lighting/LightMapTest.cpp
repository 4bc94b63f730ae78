#include <gtest/gtest.h>

#include "tests/support/RecordingWorld.h"
#include "world/LightMap.h"
#include "world/SunLightMap.h"

TEST(LightMap, ReadsAtLeastOne) {
    LightMap map;
    const Vector3i p(-1, 5, -17);
    EXPECT_EQ(map.GetLight(p), 1);
    EXPECT_EQ(map.lights.chunks.GetSize(), Vector3i::zero);  // reads allocate nothing
    map.SetLight(0, p);
    EXPECT_EQ(map.GetLight(p), 1);
    ASSERT_NE(map.lights.GetChunk(-1, 0, -2), nullptr);
    EXPECT_EQ(map.lights.GetChunk(-1, 0, -2)->Get(15, 5, 15), 0);
}

TEST(LightMap, SetMaxLightOnlyRaises) {
    LightMap map;
    const Vector3i p(-1, 5, -17);
    EXPECT_TRUE(map.SetMaxLight(7, p));
    EXPECT_EQ(map.GetLight(p), 7);
    EXPECT_EQ(map.lights.GetChunk(-1, 0, -2)->Get(15, 5, 15),
              7);  // block (-1, 0, -2), local (15, 5, 15)
    EXPECT_FALSE(map.SetMaxLight(7, p));
    EXPECT_FALSE(map.SetMaxLight(5, p.x, p.y, p.z));
    EXPECT_EQ(map.GetLight(p), 7);
    map.SetLight(5, p.x, p.y, p.z);
    EXPECT_EQ(map.GetLight(p.x, p.y, p.z), 5);
}

TEST(SunLightMap, CellsInTheRayReadFull) {
    SunLightMap sun;
    const int x = 3, z = -20;
    sun.SetSunHeight(10, x, z);
    EXPECT_EQ(sun.GetSunHeight(x, z), 10);
    EXPECT_EQ(sun.GetLight(x, 10, z), 15);
    EXPECT_EQ(sun.GetLight(x, 200, z), 15);
    EXPECT_EQ(sun.GetLight(x, 9, z), 1);
    EXPECT_FALSE(sun.SetMaxLight(12, {x, 10, z}));
    EXPECT_EQ(sun.lights.GetChunk(0, 0, -2), nullptr);  // nothing stored in the ray, no block made
    sun.SetLight(6, x, 9, z);
    EXPECT_EQ(sun.GetLight({x, 9, z}), 6);
    EXPECT_TRUE(sun.SetMaxLight(8, x, 9, z));
    EXPECT_EQ(sun.GetLight(x, 9, z), 8);
    sun.SetLight(4, {x, 12, z});  // stored, but the ray still reads full
    EXPECT_EQ(sun.GetLight(x, 12, z), 15);
    EXPECT_TRUE(sun.IsSunLight(x, 10, z));
    EXPECT_FALSE(sun.IsSunLight(x, 9, z));
}

TEST(SunLightMap, ColumnsWithoutRayDataDifferBetweenTheTwoForms) {
    SunLightMap sun;
    EXPECT_EQ(sun.GetSunHeight(40, 40), 0);
    EXPECT_TRUE(sun.IsSunLight(40, 0, 40));                 // public form: lit from 0 up
    EXPECT_FALSE(sun.IsSunLight({2, 0, 2}, {8, 0, 8}, 0));  // internal form: unlit
    EXPECT_EQ(sun.GetLight(40, 0, 40), 1);
    EXPECT_TRUE(sun.SetMaxLight(9, 40, 0, 40));
    EXPECT_EQ(sun.GetLight(40, 0, 40), 9);
    EXPECT_TRUE(sun.SetMaxLight(9, 40, 30, 40));
    EXPECT_EQ(sun.GetLight(40, 30, 40), 9);
}

TEST(SunLightMap, UnsetColumnOfAnExistingRayBlockHasHeightZero) {
    SunLightMap sun;
    sun.SetSunHeight(10, 0, 0);  // makes the ray block of columns 0..15
    EXPECT_EQ(sun.GetSunHeight(5, 5), 0);
    EXPECT_EQ(sun.GetLight(5, 0, 5), 15);
    EXPECT_EQ(sun.GetLight(5, 77, 5), 15);
    EXPECT_FALSE(sun.SetMaxLight(9, 5, 0, 5));
    sun.SetLight(6, 5, -1, 5);
    EXPECT_EQ(sun.GetLight(5, -1, 5), 6);
    EXPECT_EQ(sun.GetLight({0, -1, 0}, {5, 15, 5}, -1), 6);
    sun.SetLight(3, {0, -1, 0}, {5, 14, 5});
    EXPECT_EQ(sun.GetLight(5, -2, 5), 3);
}

TEST(SunLightMap, HeightsAreTruncatedTo16Bits) {
    SunLightMap sun;
    sun.SetSunHeight(70000, -1, -1);
    EXPECT_EQ(sun.GetSunHeight(-1, -1), 4464);
    ASSERT_NE(sun.rays.GetChunk(-1, -1), nullptr);
    EXPECT_EQ(sun.rays.GetChunk(-1, -1)->Get(15, 15), 4464);
}
