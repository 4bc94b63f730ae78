#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "tests/support/RecordingWorld.h"
#include "world/ColumnMap.h"
#include "world/Map.h"
#include "world/WorldReach.h"

// A NaN position once reached the column search as INT_MIN and the record tried to grow to hold
// it (bad_alloc); far coordinates are refused and nothing is allocated for them.
TEST(WorldReach, StoresRefuseCoordinatesNoWorldReaches) {
    ColumnMap columns;
    EXPECT_EQ(columns.GetClosestEmptyColumn(INT_MIN, INT_MIN, 3), std::nullopt);
    EXPECT_EQ(columns.GetClosestEmptyColumn(0, WorldReach::kMaxChunk + 1, 3), std::nullopt);
    EXPECT_EQ(columns.GetClosestEmptyColumn(0, 0, INT_MAX), std::nullopt);
    EXPECT_EQ(columns.GetClosestEmptyColumn(0, 0, 1), Vector3i(0, 0, 0));  // the near world works

    RecordingWorld w;
    w.map->SetBlock(w.Get("Stone"), INT_MIN, 5, INT_MIN);
    w.map->SetBlock(w.Get("Stone"), 0, WorldReach::kMaxCellY, 0);
    EXPECT_EQ(w.map->GetChunkInstance({0, 0, WorldReach::kMaxChunk + 1}), nullptr);
    EXPECT_EQ(w.map->GetChunks().GetSize(), Vector3i::zero);
    EXPECT_TRUE(w.map->GetBlock(INT_MIN, 5, INT_MIN).IsEmpty());
}

TEST(WorldReach, CellOfRejectsBrokenPositions) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const glm::vec3& p : {glm::vec3(nan, 0, 0), glm::vec3(0, inf, 0), glm::vec3(0, 0, -3e38f),
                               glm::vec3(2.0e6f, 0, 0)})
        EXPECT_EQ(WorldReach::CellOf(p), std::nullopt) << p.x << " " << p.y << " " << p.z;
    EXPECT_EQ(WorldReach::CellOf({-0.5f, 70.9f, 1000.2f}), Vector3i(0, 70, 1000));
}
