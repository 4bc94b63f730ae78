#include <gtest/gtest.h>

#include <algorithm>

#include "lighting/ChunkSunLightComputer.h"
#include "lighting/LightComputer.h"
#include "tests/lighting/LightReference.h"
#include "tests/support/RecordingWorld.h"
#include "world/ColumnMap.h"

// Two repair paths no other test pinned down: each fixture fails when its path is taken out.
namespace {

void Fill(RecordingWorld& w, const char* name, int x0, int x1, int y0, int y1, int z0, int z1) {
    for (int x = x0; x < x1; ++x)
        for (int z = z0; z < z1; ++z)
            for (int y = y0; y <= y1; ++y) w.map->SetBlock(w.Get(name), x, y, z);
}
int Sun(const RecordingWorld& w, const Vector3i& p) {
    return w.map->GetSunLightmap().GetLight(p);
}
int Light(const RecordingWorld& w, const Vector3i& p) {
    return w.map->GetLightmap().GetLight(p);
}
void Place(RecordingWorld& w, const Block* block, const Vector3i& pos) {
    w.map->SetBlock(BlockData(block), pos);
    LightComputer::RecomputeLightAtPosition(*w.map, pos);
}

// Under a roof the ray does not change when a see-through block is placed: its cell is only
// refilled from its neighbours, and the cells lit through it keep their light. Taking the cell
// through the removal instead darkens the tunnel behind it.
TEST(LightRepair, SeeThroughBlockUnderAnUnchangedRayOnlyRefills) {
    RecordingWorld w;
    ColumnMap columns;
    Fill(w, "Stone", -32, 48, 0, 9, -32, 48);  // ground, top at y = 9
    Fill(w, "Stone", 0, 41, 11, 11, -24, 41);  // a roof: a tunnel at y = 10, open at x < 0
    for (int cz = -2; cz <= 2; ++cz)
        for (int cx = -2; cx <= 2; ++cx) {
            columns.SetBuilt(cx, cz);
            ChunkSunLightComputer::ComputeRays(*w.map, cx, cz);
            ChunkSunLightComputer::Scatter(*w.map, columns, cx, cz);
        }
    const Vector3i cell(3, 10, 8), twoAway = cell + Vector3i(2, 0, 0);
    const int before = Sun(w, twoAway);
    ASSERT_EQ(Sun(w, cell), 11);
    ASSERT_EQ(before, 9);
    w.map->SetBlockAndRecompute(BlockData(w.Get("Leaves")), cell);
    EXPECT_EQ(w.map->GetSunLightmap().GetSunHeight(cell.x, cell.z), 12);
    EXPECT_EQ(Sun(w, cell), 11);
    EXPECT_EQ(Sun(w, cell + Vector3i(1, 0, 0)), 10);
    EXPECT_EQ(Sun(w, twoAway), before);
}

// Removing a lamp stops where the other lamp's light is brighter and relights from there; it
// does not run on through the other lamp's whole light, re-marking chunks it never lit.
TEST(LightRepair, RemovalStopsAtBrighterLightFromAnotherLamp) {
    RecordingWorld w;
    const Vector3i a(8, 30, 8), b(28, 30, 8), wall(40, 30, 8);  // wall in chunk (2, 1, 0)
    w.map->SetBlock(w.Get("Stone"), wall);
    Place(w, w.Get("Lamp"), a);
    Place(w, w.Get("Lamp"), b);
    ASSERT_EQ(Light(w, wall - Vector3i(1, 0, 0)), 3);  // b's light reaches the wall
    w.MakeRenderersAndClear();
    Place(w, nullptr, a);
    EXPECT_EQ(Light(w, {16, 30, 8}), 2);  // lit by b alone now
    const auto flagged = w.Flagged(true);
    EXPECT_EQ(std::count(flagged.begin(), flagged.end(), Vector3i(2, 1, 0)), 0);
    EXPECT_TRUE(
        BlockLightReference(*w.map, {-10, 12, -10}, {46, 48, 26}).Matches([&](const Vector3i& p) {
            return Light(w, p);
        }));
}

}  // namespace
