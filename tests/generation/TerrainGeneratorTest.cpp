#include "generation/TerrainGenerator.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "lighting/ChunkSunLightComputer.h"
#include "tests/support/GeneratorWorld.h"

namespace {

// Starts a routine from inside a frame, as game components do.
class RoutineHost : public engine::Component {
  public:
    std::function<engine::Routine()> next;
    void Update() override {
        if (next) StartRoutine(std::exchange(next, nullptr)());
    }
};

engine::Routine Track(engine::Routine inner, bool* done) {
    co_await inner;
    *done = true;
}

void Fill(NoiseArray3D& a, const Vector3i& offset, float value) {
    a.offset = offset;
    std::fill(a.map.begin(), a.map.end(), value);
}
void Fill(NoiseArray2D& a, const Vector2i& offset, float value) {
    a.offset = offset;
    std::fill(a.map.begin(), a.map.end(), value);
}
float& At(NoiseArray3D& a, const Vector3i& w) {
    return a
        .map[NoiseArray3D::Index(w.x - a.offset.x + 1, w.y - a.offset.y + 1, w.z - a.offset.z + 1)];
}

TEST(TerrainGenerator, MaterialRangesLetTheLaterMatchWin) {
    GeneratorWorld world;
    TerrainGenerator terrain(*world.map, world.engine.random());
    const struct {
        float noise;
        const char* block;
    } cases[] = {{-0.01f, ""},    {0.0f, "Sand"},  {0.1f, "Sand"},  {0.2f, "Dirt"}, {0.4f, "Dirt"},
                 {0.6f, "Stone"}, {0.8f, "Stone"}, {1.0f, "Stone"}, {1.01f, ""}};
    Fill(terrain.terrainNoise3D, {0, 0, 0}, 0);
    int x = 0;
    for (const auto& c : cases) {
        At(terrain.terrainNoise3D, {x, 60, 0}) = c.noise;
        terrain.GenerateBlockForBaseTerrain({x, 60, 0});
        EXPECT_EQ(world.At(x, 60, 0), c.block) << c.noise;
        ++x;
    }
}

TEST(TerrainGenerator, CavesAboveSevenTenthsStayOpen) {
    GeneratorWorld world;
    TerrainGenerator terrain(*world.map, world.engine.random());
    Fill(terrain.islandNoise3D, {0, 48, 0}, 0.65f);  // stone wherever material is placed
    Fill(terrain.caveNoise3D, {0, 48, 0}, 0.7f);
    At(terrain.caveNoise3D, {1, 55, 0}) = 0.71f;
    At(terrain.caveNoise3D, {2, 50, 0}) = 0.71f;
    world.map->SetBlock(world.Get("Water"), 2, 50, 0);  // as the water pass would have

    for (int x = 0; x < 3; ++x) terrain.GenerateBlockForIsland({x, x == 2 ? 50 : 55, 0});
    EXPECT_EQ(world.At(0, 55, 0), "Stone");  // exactly 0.7 is rock
    EXPECT_EQ(world.At(1, 55, 0), "");       // 0.71 is a cave
    EXPECT_EQ(world.At(2, 50, 0), "Water");  // a cave below the water level keeps its water
}

TEST(TerrainGenerator, HeightsTruncateTheBorderRingOfTheColumnArrays) {
    GeneratorWorld world;
    TerrainGenerator terrain(*world.map, world.engine.random());
    Fill(terrain.terrainNoise, {16, -32}, 0.3f);
    Fill(terrain.islandNoise, {16, -32}, 0.3f);
    terrain.terrainNoise.map[0] = 0.55f;       // column (15, -33): offset - 1
    terrain.terrainNoise.map.back() = -0.05f;  // column (32, -16): offset + 16
    terrain.islandNoise.map[0] = 1.94f;
    terrain.islandNoise.map.back() = 0.61f;

    EXPECT_EQ(terrain.GetTerrainHeight(15, -33), 25);
    EXPECT_EQ(terrain.GetTerrainHeight(32, -16), 20);  // toward zero, not down to 19
    EXPECT_EQ(terrain.GetTerrainHeight(20, -20), 23);
    EXPECT_EQ(terrain.GetIslandHeight(15, -33), 117);
    EXPECT_EQ(terrain.GetIslandHeight(32, -16), 50);
}

TEST(TerrainGenerator, ALayerWritesWaterFirstThenSeaFloorOrIslandIncludingItsRing) {
    GeneratorWorld world;
    TerrainGenerator terrain(*world.map, world.engine.random());
    const Vector3i origin(0, 48, 0);
    Fill(terrain.terrainNoise, {0, 0}, 0.3f);                 // sea floor up to y 23
    Fill(terrain.islandNoise, {0, 0}, 0.2f);                  // islands up to y 30: under water
    terrain.islandNoise.map[(5 + 1) + (5 + 1) * 18] = 0.9f;   // column (5, 5) up to y 65
    terrain.islandNoise.map[(-1 + 1) + (3 + 1) * 18] = 0.7f;  // ring column (-1, 3) up to y 55
    // and one on each other side of the ring: (16, 10), (7, -1), (12, 16)
    for (const Vector2i& c : {Vector2i(16, 10), Vector2i(7, -1), Vector2i(12, 16)})
        terrain.islandNoise.map[(c.x + 1) + (c.y + 1) * 18] = 0.7f;
    Fill(terrain.terrainNoise3D, origin, 0.4f);
    Fill(terrain.islandNoise3D, origin, 0.4f);  // dirt
    Fill(terrain.caveNoise3D, origin, 0.0f);
    At(terrain.islandNoise3D, {5, 49, 5}) = 1.5f;  // a hole in the island under the water level

    EXPECT_TRUE(terrain.GenerateChunk({0, 3, 0}));
    EXPECT_EQ(world.At(8, 50, 8), "Water");
    EXPECT_EQ(world.At(8, 51, 8), "");
    EXPECT_EQ(world.At(5, 65, 5), "");  // layer 3 ends at y 63
    EXPECT_EQ(world.At(5, 63, 5), "Dirt");
    EXPECT_EQ(world.At(5, 49, 5), "Water");  // no material: keeps the water below it
    EXPECT_EQ(world.At(5, 50, 5), "Dirt");   // material overwrites water
    EXPECT_EQ(world.At(-1, 55, 3), "Dirt");  // the ring belongs to the neighbour and is written
    EXPECT_EQ(world.At(16, 55, 10), "Dirt");
    EXPECT_EQ(world.At(7, 55, -1), "Dirt");
    EXPECT_EQ(world.At(12, 55, 16), "Dirt");
    EXPECT_NE(world.map->GetChunk({-1, 3, 0}), nullptr);
    EXPECT_EQ(world.At(-2, 50, 3), "");  // beyond the ring

    // Layer 4 (y 64..79): only column (5, 5) reaches into it.
    Fill(terrain.islandNoise3D, {0, 64, 0}, 0.4f);
    Fill(terrain.caveNoise3D, {0, 64, 0}, 0.0f);
    EXPECT_TRUE(terrain.GenerateChunk({0, 4, 0}));
    EXPECT_EQ(world.At(5, 65, 5), "Dirt");
    EXPECT_EQ(world.At(5, 66, 5), "");
    terrain.islandNoise.map[(5 + 1) + (5 + 1) * 18] = 0.2f;
    EXPECT_FALSE(terrain.GenerateChunk({0, 4, 0}));
}

TEST(TerrainGenerator, AColumnBelowLayerFourEndsAfterFourFrames) {
    GeneratorWorld world(3);
    TerrainGenerator terrain(*world.map, world.engine.random());
    terrain.islandNoise.SetOctaves(0);  // island height 20 everywhere: nothing above the sea
    auto* host = world.engine.scene().Create("host")->AddComponent<RoutineHost>();
    bool done = false;
    host->next = [&] { return Track(terrain.Generate(0, 0), &done); };
    world.engine.Step(1 / 60.f);  // layer 0, then the first wait

    int frames = 0;
    while (!done && frames < 10) {
        world.engine.Step(1 / 60.f);
        ++frames;
    }
    EXPECT_EQ(frames, 4);
    for (int cy = 0; cy <= 3; ++cy) EXPECT_NE(world.map->GetChunk({0, cy, 0}), nullptr) << cy;
    EXPECT_EQ(world.map->GetChunk({0, 4, 0}), nullptr);
    // Sea floor of sand, dirt and stone around 20 to 30, then water up to 50.
    const int top = world.map->GetMaxY(8, 8);
    EXPECT_EQ(top, 50);
    EXPECT_EQ(world.At(8, 50, 8), "Water");
    int floor = 0;
    while (floor < 50 && world.At(8, floor + 1, 8) != "Water") ++floor;
    EXPECT_GE(floor, 19);
    EXPECT_LE(floor, 30);
}

TEST(TerrainGenerator, GrassGrowsOnlyOnSunlitDirtAtOrAboveTheWaterLevel) {
    GeneratorWorld world;
    TerrainGenerator terrain(*world.map, world.engine.random());
    Map& map = *world.map;
    const Block* dirt = world.Get("Dirt");
    map.SetBlock(dirt, 3, 55, 3);               // open sky: grass
    map.SetBlock(dirt, 5, 49, 5);               // below the water level: stays
    map.SetBlock(world.Get("Sand"), 7, 60, 7);  // not dirt
    map.SetBlock(world.Get("Stone"), 8, 60, 8);
    map.SetBlock(dirt, 9, 52, 9);  // under a trunk: stays
    for (int y = 53; y <= 60; ++y) map.SetBlock(world.Get("Wood"), 9, y, 9);
    map.SetBlock(dirt, 11, 56, 11);  // dark pocket under an overhang: stays
    map.SetBlock(dirt, 11, 58, 11);  // its sunlit top: grass
    map.SetBlock(dirt, -1, 54, 4);   // ring column: grass too
    ChunkSunLightComputer::ComputeRays(map, 0, 0);

    terrain.GeneratePlants(0, 0);
    EXPECT_EQ(world.At(3, 55, 3), "Grass");
    EXPECT_EQ(world.At(5, 49, 5), "Dirt");
    EXPECT_EQ(world.At(7, 60, 7), "Sand");
    EXPECT_EQ(world.At(8, 60, 8), "Stone");
    EXPECT_EQ(world.At(9, 52, 9), "Dirt");
    EXPECT_EQ(world.At(11, 56, 11), "Dirt");
    EXPECT_EQ(world.At(11, 58, 11), "Grass");
    EXPECT_EQ(world.At(-1, 54, 4), "Grass");
}

TEST(TerrainGenerator, ARealColumnIsOceanFloorWaterAndIsland) {
    GeneratorWorld world(5);
    TerrainGenerator terrain(*world.map, world.engine.random());
    auto* host = world.engine.scene().Create("host")->AddComponent<RoutineHost>();
    for (int c = 0; c < 3; ++c) {
        host->next = [&terrain, c] { return terrain.Generate(c, 0); };
        world.engine.Run(20);
    }
    int sea = 0, land = 0;
    for (int x = 0; x < 48; ++x)
        for (int z = 0; z < 16; ++z) {
            const int top = world.map->GetMaxY(x, z);
            const std::string b = world.At(x, top, z);
            if (top == 50 && b == "Water")
                ++sea;
            else if (top >= 50 && (b == "Sand" || b == "Dirt" || b == "Stone"))
                ++land;
            else
                ADD_FAILURE() << "column " << x << " " << z << " tops out with " << b << " at "
                              << top;
            for (int y = 0; y <= 50; ++y)
                ASSERT_NE(world.At(x, y, z), "") << x << " " << y << " " << z;
        }
    EXPECT_EQ(sea + land, 48 * 16);
}

}  // namespace
