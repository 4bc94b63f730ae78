// What a player sees of the world, checked on colour statistics of off-screen pictures.
#include <gtest/gtest.h>

#include "building/GameGUI.h"
#include "platform/render/FarSea.h"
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

namespace {

// A bay: a sand floor sloping from 1 to 8 cells under the sea's surface, with the open sea
// around it.
void Bay(LookWorld& world) {
    const int top = static_cast<int>(engine::FarSea::level - 0.5f);
    for (int x = -10; x <= 10; ++x)
        for (int z = -10; z <= 10; ++z) {
            const int depth = 1 + (z + 10) * 7 / 20;
            for (int y = 0; y <= top; ++y)
                world.map->SetBlock(world.BlockNamed(y <= top - depth ? "Sand" : "Water"), x, y, z);
        }
    world.Light();
}

TEST(WorldLook, WaterSeenFromAboveIsBlueGreenWithItsDepthShowing) {
    LookWorld world(200, 150);
    if (!world.app) GTEST_SKIP() << world.skipReason;
    Bay(world);
    const float sea = engine::FarSea::level;
    // Straight down over the shallow end, then the deep end.
    world.Look({0, sea + 12, -8}, {0, sea, -7.9f});
    const glm::vec3 shallow = world.Mean(world.Shot("water_shallow"), 0.3f, 0.3f, 0.7f, 0.7f);
    world.Look({0, sea + 12, 8}, {0, sea, 8.1f});
    const glm::vec3 deep = world.Mean(world.Shot("water_deep"), 0.3f, 0.3f, 0.7f, 0.7f);
    for (const glm::vec3& c : {shallow, deep}) {
        EXPECT_GT(c.b, c.r * 1.5f) << c.r << " " << c.g << " " << c.b;
        EXPECT_GT(c.g, c.r * 1.3f) << c.r << " " << c.g << " " << c.b;
    }
    // The sand shows through the shallows: they are lighter and less blue than the deep water.
    EXPECT_GT(shallow.r, deep.r + 15.0f);
    // From the side at a slant, over the bay towards the open sea.
    world.Look({0, sea + 6, -16}, {0, sea, 0});
    const glm::vec3 slant = world.Mean(world.Shot("water_slant"), 0.2f, 0.6f, 0.8f, 0.9f);
    EXPECT_GT(slant.b, slant.r * 1.3f) << slant.r << " " << slant.g << " " << slant.b;
}

TEST(WorldLook, TheSeaGoesOnToTheHorizonByDayAndByNight) {
    // Far from any built column, looking out over the open sea.
    for (int hour : {12, 0}) {
        LookWorld world(200, 120, hour);
        if (!world.app) GTEST_SKIP() << world.skipReason;
        world.Floor("Sand", 2, 10);
        world.Light();
        const float sea = engine::FarSea::level;
        world.Look({0, sea + 25, -180}, {0, sea + 25, -280});
        const auto px = world.Shot(hour ? "sea_noon" : "sea_night");
        const glm::vec3 below = world.Mean(px, 0.0f, 0.6f, 1.0f, 1.0f);
        SCOPED_TRACE(hour);
        if (hour == 12) {
            EXPECT_GT(below.b, below.r * 1.4f) << below.r << " " << below.g << " " << below.b;
            EXPECT_GT(below.g, below.r * 1.2f) << below.r << " " << below.g << " " << below.b;
        }
        int black = 0;
        for (int y = world.height * 6 / 10; y < world.height; ++y)
            for (int x = 0; x < world.width; ++x) {
                const uint8_t* p = &px[(size_t(y) * world.width + x) * 4];
                black += p[0] + p[1] + p[2] < 12;
            }
        EXPECT_EQ(black, 0) << "pure black below the horizon";
        EXPECT_GT(below.b, 8.0f);
    }
}

}  // namespace

namespace {

TEST(WorldLook, DuskAndDawnStayReadableAndNightIsDarkBlueNotBlack) {
    // A meadow with a hill, seen from above: the mean of the lower part of the view.
    auto meadow = [](float hour, const char* name) {
        LookWorld world(160, 90);
        if (!world.app) return glm::vec3(-1.0f);
        world.Floor("Grass", 24, 60);
        for (int y = 61; y <= 64; ++y) world.map->SetBlock(world.BlockNamed("Grass"), 3, y, 6);
        world.Light();
        world.SetHour(hour);
        world.Look({0, 66, -8}, {0, 60, 8});
        return world.Mean(world.Shot(name), 0.0f, 0.5f, 1.0f, 1.0f);
    };
    const glm::vec3 noon = meadow(12.0f, "meadow_1200");
    if (noon.x < 0) GTEST_SKIP() << "no off-screen OpenGL context";
    auto bright = [](const glm::vec3& c) { return (c.r + c.g + c.b) / 3.0f; };
    for (float hour : {6.0f, 18.0f}) {
        const glm::vec3 c = meadow(hour, hour < 12 ? "meadow_0600" : "meadow_1800");
        EXPECT_GT(bright(c), 0.25f * bright(noon)) << hour;
        EXPECT_LT(bright(c), 0.8f * bright(noon)) << hour;
    }
    const glm::vec3 late = meadow(19.5f, "meadow_1930");
    const glm::vec3 night = meadow(0.0f, "meadow_0000");
    EXPECT_GT(bright(late), 1.2f * bright(night)) << "half past seven is still dusk";
    EXPECT_LT(bright(night), 0.35f * bright(noon));
    EXPECT_GT(bright(night), 10.0f) << "not black";
    EXPECT_GT(night.b, night.r) << "night is blue";
}

}  // namespace

namespace {

TEST(WorldLook, TheCrossHairShowsOnSnowAndOnGrass) {
    for (const char* ground : {"Snow", "Grass"}) {
        SCOPED_TRACE(ground);
        LookWorld world(320, 180);
        if (!world.app) GTEST_SKIP() << world.skipReason;
        world.Floor(ground, 8, 10);
        world.Light();
        world.Look({0, 14, 0}, {0, 10, 0.01f});
        auto* crossHair = world.engine.scene().Create("GUI")->AddComponent<GameGUI>();
        crossHair->SetEnabled(false);
        const auto without = world.Shot();
        crossHair->SetEnabled(true);
        const auto with = world.Shot(ground);
        // Within a box around the centre: pixels clearly darker and clearly lighter than the
        // ground (the rim and the cross), enough of both to see.
        int darker = 0, lighter = 0;
        for (int y = 90 - 16; y < 90 + 16; ++y)
            for (int x = 160 - 16; x < 160 + 16; ++x) {
                const size_t i = (size_t(y) * 320 + x) * 4;
                const int d = (with[i] + with[i + 1] + with[i + 2]) -
                              (without[i] + without[i + 1] + without[i + 2]);
                darker += d < -150;
                lighter += d > 150;
            }
        EXPECT_GT(darker, 12);
        if (std::string(ground) == "Grass") {
            EXPECT_GT(lighter, 12);
        }
    }
}

}  // namespace

namespace {

// Tufts of grass on a meadow at noon: the blades take the shade of the ground they stand on, not
// the darker one of a block's side, so they do not stand out as dark patches.
TEST(WorldLook, PlantsOnGrassAreShadedLikeTheGround) {
    LookWorld world(320, 240);
    if (!world.app) GTEST_SKIP() << world.skipReason;
    world.Floor("Grass", 12, 10);
    world.Light();
    world.Look({0.3f, 12.6f, -4.0f}, {0.0f, 11.0f, 0.0f});
    const auto without = world.Shot();
    for (int x = -2; x <= 2; x += 2)
        world.map->SetBlockAndRecompute(BlockData(world.BlockNamed("Tall Grass")), {x, 11, 0});
    const Changed plants = Difference(without, world.Shot("plants-on-grass"));
    const glm::vec3 ground = world.Mean(without, 0.2f, 0.4f, 0.8f, 0.8f);
    ASSERT_GT(plants.count, 320 * 240 / 100);
    EXPECT_GT(plants.mean.g, 0.7f * ground.g)
        << "plants " << plants.mean.g << " ground " << ground.g;
}

}  // namespace
