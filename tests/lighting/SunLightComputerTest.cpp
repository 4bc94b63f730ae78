#include <gtest/gtest.h>

#include "lighting/ChunkSunLightComputer.h"
#include "lighting/SunLightComputer.h"
#include "tests/lighting/LightReference.h"
#include "tests/support/RecordingWorld.h"
#include "world/ColumnMap.h"

namespace {
// Fills the cells x0 <= x < x1, z0 <= z < z1 from y0 to y1 inclusive with a block.
void Fill(RecordingWorld& w, const char* name, int x0, int x1, int y0, int y1, int z0, int z1) {
    for (int x = x0; x < x1; ++x)
        for (int z = z0; z < z1; ++z)
            for (int y = y0; y <= y1; ++y) w.map->SetBlock(w.Get(name), x, y, z);
}
// Generates the sunlight of chunk columns cx0..cx1, cz0..cz1 one after another, as the world
// generator does: mark the column built, compute its rays, scatter.
void Generate(RecordingWorld& w, ColumnMap& columns, int cx0, int cx1, int cz0, int cz1) {
    for (int cz = cz0; cz <= cz1; ++cz)
        for (int cx = cx0; cx <= cx1; ++cx) {
            columns.SetBuilt(cx, cz);
            ChunkSunLightComputer::ComputeRays(*w.map, cx, cz);
            ChunkSunLightComputer::Scatter(*w.map, columns, cx, cz);
        }
}
int Sun(const RecordingWorld& w, const Vector3i& p) {
    return w.map->GetSunLightmap().GetLight(p);
}
::testing::AssertionResult Settled(const RecordingWorld& w, const Vector3i& lo,
                                   const Vector3i& hi) {
    return SunLightReference(*w.map, lo, hi).Matches([&](const Vector3i& p) { return Sun(w, p); });
}
// Flat stone ground, topmost cells at y = 9, over chunk columns -2..2 (x and z from -32 to 47).
void FlatGround(RecordingWorld& w) {
    Fill(w, "Stone", -32, 48, 0, 9, -32, 48);
}
// A roof at y = 11 over x 0..40, z -24..40: a tunnel one cell high at y = 10, open on every side.
void Overhang(RecordingWorld& w) {
    Fill(w, "Stone", 0, 41, 11, 11, -24, 41);
}
}  // namespace

TEST(ChunkSunLightComputer, RaysCoverTheColumnAndAOneCellBorder) {
    RecordingWorld w;
    Fill(w, "Stone", -2, 18, 0, 9, -2, 18);
    ChunkSunLightComputer::ComputeRays(*w.map, 0, 0);
    const SunLightMap& sun = w.map->GetSunLightmap();
    EXPECT_EQ(sun.GetSunHeight(0, 0), 10);
    EXPECT_EQ(sun.GetSunHeight(-1, -1), 10);
    EXPECT_EQ(sun.GetSunHeight(16, 16), 10);
    EXPECT_EQ(sun.GetSunHeight(-2, 5), 0);
    EXPECT_EQ(sun.GetSunHeight(17, 5), 0);
    EXPECT_EQ(sun.GetSunHeight(5, 17), 0);
}

TEST(ChunkSunLightComputer, FlatGroundChangesNoLightValue) {
    RecordingWorld w;
    ColumnMap columns;
    FlatGround(w);
    Generate(w, columns, -2, 2, -2, 2);
    for (int x = -20; x < 36; x += 5)
        for (int z = -20; z < 36; z += 7) {
            EXPECT_EQ(w.map->GetSunLightmap().GetSunHeight(x, z), 10);
            EXPECT_EQ(Sun(w, {x, 10, z}), 15);
            EXPECT_EQ(Sun(w, {x, 90, z}), 15);
            EXPECT_EQ(Sun(w, {x, 9, z}), 1);
            EXPECT_EQ(Sun(w, {x, 0, z}), 1);
        }
    EXPECT_EQ(w.map->GetSunLightmap().lights.chunks.GetSize(),
              Vector3i::zero);  // nothing was stored
}

TEST(ChunkSunLightComputer, APitCellLiesInItsRay) {
    RecordingWorld w;
    ColumnMap columns;
    FlatGround(w);
    w.map->SetBlock(BlockData(), 5, 9, 5);
    Generate(w, columns, -1, 1, -1, 1);
    EXPECT_EQ(w.map->GetSunLightmap().GetSunHeight(5, 5), 9);
    EXPECT_EQ(Sun(w, {5, 9, 5}), 15);
    EXPECT_EQ(Sun(w, {5, 8, 5}), 1);
}

TEST(ChunkSunLightComputer, OverhangDarkensOneStepPerCell) {
    RecordingWorld w;
    ColumnMap columns;
    FlatGround(w);
    Overhang(w);
    Generate(w, columns, -2, 2, -2, 2);
    EXPECT_EQ(Sun(w, {-1, 10, 8}), 15);
    for (int k = 0; k <= 12; ++k) EXPECT_EQ(Sun(w, {k, 10, 8}), 14 - k) << k;  // 14, 13, ... 2
    EXPECT_EQ(Sun(w, {13, 10, 8}), 1);
    EXPECT_EQ(Sun(w, {5, 12, 8}), 15);  // on the roof
    EXPECT_TRUE(Settled(w, {-20, 0, -10}, {46, 20, 26}));
}

TEST(ChunkSunLightComputer, SunlightLeavingASeeThroughBlockLosesTwo) {
    RecordingWorld w;
    ColumnMap columns;
    FlatGround(w);
    Overhang(w);
    w.map->SetBlock(w.Get("Leaves"), 3, 10, 8);
    w.map->SetBlock(w.Get("Water"), 3, 10, 9);
    w.map->SetBlock(w.Get("Water"), 3, 10, 7);
    Generate(w, columns, -2, 2, -2, 2);
    EXPECT_EQ(Sun(w, {3, 10, 8}), 11);  // light enters the leaves
    EXPECT_EQ(Sun(w, {4, 10, 8}), 9);   // and leaves them 2 darker (10 through empty cells)
    EXPECT_EQ(Sun(w, {4, 10, 9}), 9);
    EXPECT_TRUE(Settled(w, {-20, 0, -10}, {46, 20, 26}));
}

TEST(ChunkSunLightComputer, FillDoesNotTravelOnThroughColumnsNotBuilt) {
    RecordingWorld w;
    ColumnMap columns;
    FlatGround(w);
    Fill(w, "Stone", 16, 32, 11, 11, 0, 16);  // a roof over column (1, 0)
    w.map->SetBlock(BlockData(), 16, 9, 8);   // and a pit under its first cells
    Generate(w, columns, 0, 0, 0, 0);
    EXPECT_FALSE(columns.IsBuilt(1, 0));
    for (int z = 0; z < 16; ++z)
        EXPECT_EQ(Sun(w, {16, 10, z}), 14) << z;  // received from the built column
    EXPECT_EQ(Sun(w, {16, 9, 8}), 1);             // but not passed on
    Generate(w, columns, 1, 1, 0, 0);
    EXPECT_EQ(Sun(w, {16, 10, 8}), 14);
    EXPECT_EQ(Sun(w, {16, 9, 8}), 13);
    EXPECT_EQ(Sun(w, {17, 10, 8}), 13);
    EXPECT_EQ(Sun(w, {18, 10, 8}), 12);
}

TEST(SunLightComputer, BlockOnTopOfAColumnAndItsRemoval) {
    RecordingWorld w;
    ColumnMap columns;
    FlatGround(w);
    Overhang(w);
    Generate(w, columns, -2, 2, -2, 2);
    const Vector3i lo(-20, 0, -10), hi(46, 26, 26);
    std::vector<int> before;
    for (int z = lo.z; z < hi.z; ++z)
        for (int y = lo.y; y < hi.y; ++y)
            for (int x = lo.x; x < hi.x; ++x) before.push_back(Sun(w, {x, y, z}));

    for (const Vector3i& pos :
         {Vector3i(-5, 10, 5), Vector3i(-5, 14, 5), Vector3i(-1, 13, 8), Vector3i(6, 12, 8)}) {
        SCOPED_TRACE(pos.ToString());
        w.map->SetBlockAndRecompute(BlockData(w.Get("Stone")), pos);
        EXPECT_EQ(w.map->GetSunLightmap().GetSunHeight(pos.x, pos.z), pos.y + 1);
        EXPECT_EQ(Sun(w, pos + Vector3i::up), 15);
        EXPECT_EQ(Sun(w, pos), 1);
        EXPECT_TRUE(Settled(w, lo, hi));
        w.map->SetBlockAndRecompute(BlockData(), pos);
        std::vector<int> after;
        for (int z = lo.z; z < hi.z; ++z)
            for (int y = lo.y; y < hi.y; ++y)
                for (int x = lo.x; x < hi.x; ++x) after.push_back(Sun(w, {x, y, z}));
        EXPECT_EQ(after, before);
    }
}

TEST(SunLightComputer, FloatingBlockShadesTheCellsBelowFromTheSide) {
    RecordingWorld w;
    ColumnMap columns;
    FlatGround(w);
    Generate(w, columns, -1, 1, -1, 1);
    w.map->SetBlockAndRecompute(BlockData(w.Get("Stone")), {5, 14, 5});
    for (int y = 10; y <= 13; ++y) EXPECT_EQ(Sun(w, {5, y, 5}), 14) << y;
    EXPECT_EQ(Sun(w, {5, 14, 5}), 1);
    EXPECT_EQ(Sun(w, {5, 15, 5}), 15);
    w.map->SetBlockAndRecompute(BlockData(), {5, 14, 5});
    for (int y = 10; y <= 15; ++y) EXPECT_EQ(Sun(w, {5, y, 5}), 15) << y;
}

TEST(SunLightComputer, SameHeightOpaqueRemovesAndEmptyRefills) {
    RecordingWorld w;
    ColumnMap columns;
    FlatGround(w);
    Overhang(w);
    Generate(w, columns, -2, 2, -2, 2);
    const Vector3i cell(3, 10, 8);
    EXPECT_EQ(Sun(w, cell), 11);
    w.map->SetBlockAndRecompute(BlockData(w.Get("Stone")), cell);  // under the roof: the ray stays
    EXPECT_EQ(w.map->GetSunLightmap().GetSunHeight(3, 8), 12);
    EXPECT_EQ(Sun(w, cell), 1);
    EXPECT_EQ(Sun(w, {4, 10, 8}), 9);  // around the block
    EXPECT_TRUE(Settled(w, {-20, 0, -10}, {46, 20, 26}));
    w.map->SetBlockAndRecompute(BlockData(), cell);
    EXPECT_EQ(Sun(w, cell), 11);
    EXPECT_EQ(Sun(w, {4, 10, 8}), 10);
    EXPECT_TRUE(Settled(w, {-20, 0, -10}, {46, 20, 26}));
    // A see-through block at the same height is only refilled from its neighbours: it keeps its
    // light.
    w.map->SetBlockAndRecompute(BlockData(w.Get("Leaves")), cell);
    EXPECT_EQ(Sun(w, cell), 11);
}

TEST(SunLightComputer, MarksChunksOfBlocksBesideChangedLight) {
    RecordingWorld w;
    ColumnMap columns;
    FlatGround(w);
    Generate(w, columns, -1, 1, -1, 1);
    w.MakeRenderersAndClear();
    w.map->SetBlockAndRecompute(BlockData(w.Get("Stone")), {5, 14, 5});
    // The ground under the shaded cells and the new block itself lie in chunk (0, 0, 0).
    EXPECT_EQ(w.Flagged(true), (std::vector<Vector3i>{{0, 0, 0}}));
    EXPECT_EQ(w.Flagged(false), (std::vector<Vector3i>{{0, 0, 0}}));
}
