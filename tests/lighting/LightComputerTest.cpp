#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "lighting/LightComputer.h"
#include "lighting/LightComputerUtils.h"
#include "tests/lighting/LightReference.h"
#include "tests/support/RecordingWorld.h"

namespace {
// Stores a cell and repairs block light around it.
void Place(RecordingWorld& w, const Block* block, const Vector3i& pos) {
    w.map->SetBlock(BlockData(block), pos);
    LightComputer::RecomputeLightAtPosition(*w.map, pos);
}
int Light(const RecordingWorld& w, const Vector3i& p) {
    return w.map->GetLightmap().GetLight(p);
}
::testing::AssertionResult Settled(const RecordingWorld& w, const Vector3i& lo,
                                   const Vector3i& hi) {
    return BlockLightReference(*w.map, lo, hi).Matches([&](const Vector3i& p) {
        return Light(w, p);
    });
}
const Vector3i kOne = Vector3i::one;
}  // namespace

TEST(LightComputerUtils, StepIsOneOutOfEmptyCellsAndTwoOutOfBlocks) {
    RecordingWorld w;
    EXPECT_EQ(LightComputerUtils::GetLightStep(BlockData()), 1);
    EXPECT_EQ(LightComputerUtils::GetLightStep(BlockData(w.Get("Stone"))), 2);
    EXPECT_EQ(LightComputerUtils::GetLightStep(BlockData(w.Get("Leaves"))), 2);
    EXPECT_EQ(LightComputerUtils::GetLightStep(BlockData(w.Get("Water"))), 2);
}

TEST(LightComputerUtils, MarksTheChunkAndFaceNeighboursOnly) {
    RecordingWorld w;
    for (int x = -1; x <= 1; ++x)
        for (int y = 0; y <= 2; ++y)
            for (int z = -1; z <= 1; ++z)
                w.map->SetBlock(w.Get("Stone"), x * 16 + 8, y * 16 + 8, z * 16 + 8);
    w.MakeRenderersAndClear();
    LightComputerUtils::SetLightDirty(*w.map, {0, 16, 15});  // chunk (0, 1, 0), local (0, 0, 15)
    EXPECT_EQ(w.Flagged(true),
              (std::vector<Vector3i>{{0, 0, 0}, {-1, 1, 0}, {0, 1, 0}, {0, 1, 1}}));
    EXPECT_TRUE(w.Flagged(false).empty());
}

TEST(LightComputer, LampInOpenAir) {
    RecordingWorld w;
    const Vector3i lamp(-1, 20, -1);  // chunk (-1, 1, -1), local (15, 4, 15)
    Place(w, w.Get("Lamp"), lamp);
    EXPECT_EQ(Light(w, lamp), 15);
    for (const Vector3i& d : Vector3i::directions) {
        for (int k = 1; k <= 12; ++k) {
            Vector3i p = lamp;
            for (int i = 0; i < k; ++i) p = p + d;
            EXPECT_EQ(Light(w, p), 14 - k) << p.ToString();
        }
        Vector3i far = lamp;
        for (int i = 0; i < 13; ++i) far = far + d;
        EXPECT_EQ(Light(w, far), 1) << far.ToString();
    }
    EXPECT_EQ(Light(w, lamp + Vector3i(3, -2, 1)), 8);  // six steps away
    EXPECT_TRUE(Settled(w, lamp - Vector3i(15, 15, 15), lamp + Vector3i(16, 16, 16)));
}

TEST(LightComputer, LampOfLevelTwoLightsOnlyItsCell) {
    RecordingWorld w;
    Place(w, w.Get("Glow2"), {4, 4, 4});
    EXPECT_EQ(Light(w, {4, 4, 4}), 2);
    for (const Vector3i& d : Vector3i::directions) EXPECT_EQ(Light(w, Vector3i(4, 4, 4) + d), 1);
}

TEST(LightComputer, LampBesideAWallMarksTheWallsChunks) {
    RecordingWorld w;
    const Vector3i lamp(20, 40, 8);  // chunk (1, 2, 0)
    for (int y = 26; y <= 54; ++y)
        for (int z = -6; z <= 22; ++z)
            w.map->SetBlock(w.Get("Stone"), 16, y, z);  // the wall, local x 0
    // Make chunks far from the light exist, each with a block the light cannot reach.
    for (const Vector3i& c :
         {Vector3i(0, 1, 0), Vector3i(0, 2, 0), Vector3i(0, 3, 0), Vector3i(2, 2, 0)})
        w.map->SetBlock(w.Get("Stone"), c.x * 16 + (c.x == 2 ? 15 : 0),
                        c.y * 16 + (c.y == 3 ? 15 : 0), c.z * 16 + 15);
    w.MakeRenderersAndClear();
    Place(w, w.Get("Lamp"), lamp);
    EXPECT_EQ(Light(w, lamp + Vector3i(-3, 0, 0)), 11);  // x = 17, beside the wall
    for (int y = 26; y <= 54; ++y)
        for (int z = -6; z <= 22; ++z) {
            EXPECT_EQ(Light(w, {16, y, z}), 1);  // light only enters empty or see-through cells
            EXPECT_EQ(Light(w, {15, y, z}), 1);
        }
    // The wall cells beside lit cells of level 3 or more (|dy| + |dz| <= 8 at x = 17) lie at local
    // x 0, so their minus-x neighbours are marked; those at local y 0 (y = 32, 48) mark the layer
    // below, those at local z 0 (z = 0, 16) the chunk behind. Edge neighbours such as (0, 1, 0) and
    // chunks reached only through empty cells, such as (2, 2, 0), are not marked.
    EXPECT_EQ(w.Flagged(true),
              (std::vector<Vector3i>{
                  {1, 2, -1}, {1, 1, 0}, {0, 2, 0}, {1, 2, 0}, {0, 3, 0}, {1, 3, 0}, {1, 2, 1}}));
    EXPECT_TRUE(Settled(w, {17, 26, -6}, {34, 55, 23}));
}

TEST(LightComputer, RemovalRestoresTheLightOfASecondLamp) {
    RecordingWorld w;
    const Vector3i a(8, 30, 8), b(13, 30, 10);
    Place(w, w.Get("Lamp"), a);
    Place(w, w.Get("Lamp"), b);
    EXPECT_EQ(Light(w, {10, 30, 8}), 12);  // the brighter of 12 (a) and 9 (b)
    const Vector3i lo = a - Vector3i(16, 16, 16), hi = b + Vector3i(17, 17, 17);
    EXPECT_TRUE(Settled(w, lo, hi));
    Place(w, nullptr, a);
    EXPECT_EQ(Light(w, a), 7);  // now lit by b, seven steps away
    EXPECT_EQ(Light(w, {10, 30, 8}), 9);
    EXPECT_EQ(Light(w, b), 15);
    EXPECT_TRUE(Settled(w, lo, hi));
    Place(w, nullptr, b);
    EXPECT_TRUE(Settled(w, lo, hi));
    EXPECT_EQ(Light(w, b), 1);
}

TEST(LightComputer, OpaqueBlockInALitCellIsRelitAround) {
    RecordingWorld w;
    const Vector3i lamp(8, 30, 8), cell = lamp + Vector3i(5, 0, 0);
    Place(w, w.Get("Lamp"), lamp);
    EXPECT_EQ(Light(w, cell), 9);
    Place(w, w.Get("Stone"), cell);
    EXPECT_EQ(Light(w, cell), 1);
    EXPECT_EQ(Light(w, cell + Vector3i::right), 6);  // around the block: eight steps
    EXPECT_EQ(Light(w, cell + Vector3i::up), 8);
    EXPECT_TRUE(Settled(w, lamp - Vector3i(15, 15, 15), lamp + Vector3i(16, 16, 16)));
}

TEST(LightComputer, LightLeavingASeeThroughBlockLosesTwo) {
    RecordingWorld w;
    const Vector3i lamp(8, 30, 8);
    Place(w, w.Get("Lamp"), lamp);
    Place(w, w.Get("Leaves"), lamp + Vector3i(3, 0, 0));
    EXPECT_EQ(Light(w, lamp + Vector3i(3, 0, 0)), 11);  // light enters the leaves
    EXPECT_EQ(Light(w, lamp + Vector3i(4, 0, 0)), 9);   // and leaves them 2 darker
    Place(w, w.Get("Water"), lamp + Vector3i(0, 0, 2));
    EXPECT_EQ(Light(w, lamp + Vector3i(0, 0, 2)), 12);
    EXPECT_EQ(Light(w, lamp + Vector3i(0, 0, 3)), 10);
    EXPECT_TRUE(Settled(w, lamp - Vector3i(15, 15, 15), lamp + Vector3i(16, 16, 16)));
}

TEST(LightComputer, RemovingAnEmitterBesideAnotherRelightsTheOpaqueOne) {
    RecordingWorld w;
    const Vector3i a(8, 30, 8), b = a + Vector3i::right;
    Place(w, w.Get("Lamp"), a);
    Place(w, w.Get("Lamp"), b);
    Place(w, w.Get("Stone"), a);  // the removal runs over b, which must keep its own light
    EXPECT_EQ(Light(w, a), 1);
    EXPECT_EQ(Light(w, b), 15);
    EXPECT_TRUE(Settled(w, a - Vector3i(15, 15, 15), b + Vector3i(16, 16, 16)));
}

TEST(LightComputer, NothingSpreadsFromBelowZero) {
    RecordingWorld w;
    Place(w, w.Get("Lamp"), {5, 0, 5});
    EXPECT_EQ(Light(w, {5, -1, 5}), 13);  // written into, from y = 0
    EXPECT_EQ(Light(w, {5, -2, 5}), 1);
    EXPECT_EQ(Light(w, {4, -1, 5}), 12);  // from (4, 0, 5)
    EXPECT_EQ(Light(w, {4, -2, 5}), 1);
    EXPECT_EQ(Light(w, {4, 0, 5}), 13);
    EXPECT_EQ(Light(w, Vector3i(5, 0, 5) + kOne), 11);
}

TEST(LightComputer, RemovalInTheDarkTouchesOnlyTheCellAndItsNeighbours) {
    RecordingWorld w;
    Place(w, w.Get("Stone"), {100, 50, 100});
    EXPECT_EQ(Light(w, {100, 50, 100}), 1);
    EXPECT_EQ(w.map->GetLightmap().lights.chunks.GetSize(),
              Vector3i(7, 4, 7));  // only the cell's block was made
}

TEST(LightComputer, EditEntryRepairsBlockLightAfterSunlight) {
    RecordingWorld w;
    w.map->SetBlockAndRecompute(BlockData(w.Get("Lamp")), {-5, 12, 7});
    EXPECT_EQ(Light(w, {-5, 12, 7}), 15);
    EXPECT_EQ(Light(w, {-5, 13, 7}), 13);
    w.map->SetBlockAndRecompute(BlockData(), {-5, 12, 7});
    EXPECT_EQ(Light(w, {-5, 12, 7}), 1);
    EXPECT_EQ(Light(w, {-5, 13, 7}), 1);
}
