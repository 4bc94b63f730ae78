#include "generation/TreeGenerator.h"

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "tests/support/GeneratorWorld.h"

namespace {

TEST(TreeGenerator, ATreeHasATrunkOfEightUnderAnEllipsoidThatFillsOnlyEmptyCells) {
    GeneratorWorld world;
    world.map->SetBlock(world.Get("Dirt"), 8, 60, 8);
    world.map->SetBlock(world.Get("Stone"), 10, 66, 8);  // inside the crown: kept
    world.map->SetBlock(world.Get("Leaves"), 8, 63, 8);  // in the trunk's way: replaced
    TreeGenerator trees(*world.map, world.Get("Wood"), world.Get("Leaves"));
    trees.GenerateTree(8, 61, 8);

    for (int y = 61; y <= 68; ++y) EXPECT_EQ(world.At(8, y, 8), "Wood") << y;
    EXPECT_EQ(world.At(8, 69, 8), "Leaves");
    EXPECT_EQ(world.At(8, 70, 8), "Leaves");
    EXPECT_EQ(world.At(8, 71, 8), "");
    EXPECT_EQ(world.At(10, 66, 8), "Stone");
    EXPECT_EQ(world.At(14, 67, 8), "Leaves");  // radius 6 across, on the boundary
    EXPECT_EQ(world.At(15, 67, 8), "");

    int leaves = 0;
    for (int x = 0; x <= 16; ++x)
        for (int y = 55; y <= 75; ++y)
            for (int z = 0; z <= 16; ++z) {
                if (world.At(x, y, z) != "Leaves") continue;
                ++leaves;
                EXPECT_GE(y, 64);
                EXPECT_LE(y, 70);
                EXPECT_LE(std::abs(x - 8), 6);
                EXPECT_LE(std::abs(z - 8), 6);
            }
    EXPECT_GT(leaves, 400);
}

TEST(TreeGenerator, GrowsOnlyOnDirtAboutOneAttemptInFive) {
    GeneratorWorld world(21);
    TreeGenerator trees(*world.map);
    EXPECT_EQ(trees.wood, world.Get("Wood"));
    EXPECT_EQ(trees.leaves, world.Get("Leaves"));

    // Feet 20 cells apart so crowns never meet.
    engine::Random draws(21);
    auto attempts = [&](const char* ground, int row) {
        int planted = 0;
        for (int i = 0; i < 300; ++i) {
            const int x = i * 20, z = row * 40;
            if (*ground) world.map->SetBlock(world.Get(ground), x, 59, z);
            trees.Generate(x, 60, z, draws);
            planted += world.At(x, 60, z) == "Wood";
        }
        return planted;
    };
    const int onDirt = attempts("Dirt", 0);
    EXPECT_GT(onDirt, 35);
    EXPECT_LT(onDirt, 90);
    // Exactly: one draw per attempt on dirt, a tree for a draw of at most 0.2.
    engine::Random same(21);
    int expected = 0;
    for (int i = 0; i < 300; ++i) expected += same.Range(0.0f, 1.0f) <= 0.2f;
    EXPECT_EQ(onDirt, expected);
    int row = 1;
    for (const char* ground : {"Water", "Sand", "Stone", "Grass", ""})
        EXPECT_EQ(attempts(ground, row++), 0) << ground;
}

}  // namespace
