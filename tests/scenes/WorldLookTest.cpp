// What a player sees of the world, checked on colour statistics of off-screen pictures.
#include <gtest/gtest.h>

#include "tests/scenes/LookWorld.h"

namespace {

// The pixels that differ between two pictures of the same view, and their mean colour.
struct Changed {
    int count = 0;
    glm::vec3 mean{0.0f};
};
Changed Difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    Changed c;
    glm::dvec3 sum(0.0);
    for (size_t i = 0; i + 3 < a.size(); i += 4) {
        int d = 0;
        for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(int(a[i + k]) - int(b[i + k])));
        if (d < 24) continue;
        ++c.count;
        sum += glm::dvec3(b[i], b[i + 1], b[i + 2]);
    }
    if (c.count) c.mean = glm::vec3(sum / double(c.count));
    return c;
}

TEST(WorldLook, APlantIsGreenInTheWorldAsInThePicker) {
    LookWorld world(160, 120);
    if (!world.app) GTEST_SKIP() << world.skipReason;
    world.Floor("Sand", 6, 10);
    world.Light();
    // Eye level with the plant, so it stands against the sky and the sand.
    world.Look({0.3f, 11.2f, -2.0f}, {0.0f, 11.0f, 0.0f});
    const auto without = world.Shot();
    world.map->SetBlockAndRecompute(BlockData(world.BlockNamed("Tall Grass")), {0, 11, 0});
    const auto with = world.Shot();
    const Changed plant = Difference(without, with);
    ASSERT_GT(plant.count, 160 * 120 / 50) << "the plant covers too little of the view";
    EXPECT_GT(plant.mean.g, 1.2f * plant.mean.r) << "r " << plant.mean.r << " g " << plant.mean.g;
    EXPECT_GT(plant.mean.g, 1.2f * plant.mean.b) << "b " << plant.mean.b << " g " << plant.mean.g;
    EXPECT_GT(plant.mean.g, 70.0f) << "lit by the noon sun, not dark";
}

}  // namespace
