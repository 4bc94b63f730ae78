#include <random>

#include <gtest/gtest.h>

#include "CharacterWorld.h"
#include "character/MapRayIntersection.h"

namespace {

constexpr float kMiss = MapRayIntersection::MISS;

TEST(BlockRayIntersection, SlabTestAgainstOneCube) {
    struct Case {
        const char* what;
        glm::vec3 origin, direction;
        float expected;
    } cases[] = {
        {"straight on", {0, 0, -5}, {0, 0, 1}, 4.5f},
        {"pointing away", {0, 0, -5}, {0, 0, -1}, kMiss},
        {"from inside leaves where it exits", {0, 0.25f, 0}, {1, 0, 0}, 0.5f},
        {"parallel outside the y slab", {0, 0.6f, -5}, {0, 0, 1}, kMiss},
        {"parallel on the slab's boundary", {0, 0.5f, -5}, {0, 0, 1}, 4.5f},
        {"passing beside", {2, 0, -5}, {0, 0, 1}, kMiss},
        {"diagonal onto the edge",
         {-2, -2, 0},
         glm::normalize(glm::vec3(1, 1, 0)),
         1.5f * std::sqrt(2.0f)},
        {"from below", {0.3f, -10, -0.2f}, {0, 1, 0}, 9.5f},
    };
    for (const Case& c : cases) {
        const float t =
            MapRayIntersection::BlockRayIntersection({0, 0, 0}, Ray{c.origin, c.direction});
        if (c.expected == kMiss)
            EXPECT_EQ(t, kMiss) << c.what;
        else
            EXPECT_NEAR(t, c.expected, 1e-5f) << c.what;
    }
    EXPECT_NEAR(MapRayIntersection::BlockRayIntersection({10, -3, 7}, Ray{{10, -3, 0}, {0, 0, 1}}),
                6.5f, 1e-5f);
}

struct RayFixture : ::testing::Test {
    CharacterWorld world;
    std::optional<glm::vec3> Cast(glm::vec3 origin, glm::vec3 direction, float distance) {
        return MapRayIntersection::Intersection(*world.map, Ray{origin, glm::normalize(direction)},
                                                distance);
    }
};

TEST_F(RayFixture, WaterLetsRaysThroughPlantsAndSolidsStopThem) {
    world.Put(world.stone, {0, 0, 0});
    world.Fill(world.water, {0, 1, 0}, {0, 2, 0});
    auto hit = Cast({0, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->y, 0.5f, 1e-5f);
    world.Put(world.plant, {0, 3, 0});
    hit = Cast({0, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->y, 3.5f, 1e-5f);
    EXPECT_FALSE(Cast({2, 5, 0}, {0, -1, 0}, 10));  // nothing in that column
}

TEST_F(RayFixture, ARayFromInsideASolidCellHitsWhereItLeavesIt) {
    world.Put(world.stone, {3, 2, 1});
    const auto hit = Cast({3, 2, 1.25f}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->z, 1.5f, 1e-5f);
}

TEST_F(RayFixture, ASurfaceExactlyAtTheDistanceCountsAsNone) {
    world.Put(world.stone, {0, 0, 0});
    EXPECT_FALSE(Cast({0, 5, 0}, {0, -1, 0}, 4.5f));
    EXPECT_TRUE(Cast({0, 5, 0}, {0, -1, 0}, 4.5001f));
    EXPECT_FALSE(Cast({0, 5, 0}, {0, -1, 0}, 4.0f));
}

TEST_F(RayFixture, LongProbesDownFindTheTopOfAColumn) {
    world.Fill(world.stone, {-3, 0, -2}, {-3, 20, -2});  // spans two chunk layers
    const auto hit = Cast({-3, 900, -2}, {0, -1, 0}, 1000);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->y, 20.5f, 1e-3f);
    EXPECT_FALSE(Cast({-4, 900, -2}, {0, -1, 0}, 1000));
}

// Against every cell of the box one by one, as the simplest reading of the rule: the chunk walk
// must find the same nearest hit.
TEST_F(RayFixture, MatchesTestingEveryCellOfTheBox) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(-20, 20), height(0, 24), unit(-1, 1);
    std::uniform_int_distribution<int> cell(-18, 18), cellY(0, 22);
    for (int i = 0; i < 300; ++i)
        world.Put(i % 5 == 0 ? static_cast<const Block&>(world.plant) : world.stone,
                  {cell(rng), cellY(rng), cell(rng)});
    for (int i = 0; i < 60; ++i) world.Put(world.water, {cell(rng), cellY(rng), cell(rng)});

    for (int n = 0; n < 200; ++n) {
        const glm::vec3 o(coord(rng), height(rng), coord(rng));
        glm::vec3 d(unit(rng), unit(rng), unit(rng));
        if (glm::length(d) < 0.1f) continue;
        d = glm::normalize(d);
        const float distance = 12;
        const glm::vec3 e = o + d * distance;
        float t = distance;
        for (int x = (int)std::nearbyint(std::min(o.x, e.x));
             x <= (int)std::nearbyint(std::max(o.x, e.x)); ++x)
            for (int y = (int)std::nearbyint(std::min(o.y, e.y));
                 y <= (int)std::nearbyint(std::max(o.y, e.y)); ++y)
                for (int z = (int)std::nearbyint(std::min(o.z, e.z));
                     z <= (int)std::nearbyint(std::max(o.z, e.z)); ++z) {
                    const BlockData b = world.map->GetBlock(x, y, z);
                    if (b.IsEmpty() || b.IsFluid()) continue;
                    t = std::min(
                        t, MapRayIntersection::BlockRayIntersection(glm::vec3(x, y, z), Ray{o, d}));
                }
        const auto hit = MapRayIntersection::Intersection(*world.map, Ray{o, d}, distance);
        if (t == distance) {
            EXPECT_FALSE(hit) << n;
        } else {
            ASSERT_TRUE(hit) << n;
            EXPECT_EQ(*hit, o + d * t) << n;
        }
    }
}

}  // namespace
