#include <gtest/gtest.h>

#include "tests/support/RecordingWorld.h"
#include "world/Chunk.h"
#include "world/ColumnMap.h"
#include "world/Map.h"

TEST(Chunk, PositionHelpersSplitNegativeCoordinates) {
    EXPECT_EQ(Chunk::ToChunkPosition({-1, 0, -17}), Vector3i(-1, 0, -2));
    EXPECT_EQ(Chunk::ToLocalPosition({-1, 0, -17}), Vector3i(15, 0, 15));
    EXPECT_EQ(Chunk::ToChunkPosition(16, 31, -16), Vector3i(1, 1, -1));
    EXPECT_EQ(Chunk::ToLocalPosition(16, 31, -16), Vector3i(0, 15, 0));
    EXPECT_EQ(Chunk::ToWorldPosition({-1, 2, 0}, {15, 3, 4}), Vector3i(-1, 35, 4));
    EXPECT_TRUE(Chunk::IsCorrectLocalPosition({0, 15, 7}));
    EXPECT_FALSE(Chunk::IsCorrectLocalPosition({0, 16, 7}));
    EXPECT_FALSE(Chunk::IsCorrectLocalPosition(-1, 0, 0));
    EXPECT_EQ(Chunk::SIZE_X, 16);
    EXPECT_EQ(Chunk::SIZE_Y_BITS, 4);
}

TEST(Chunk, FixCoordsMovesIntoTheNeighbour) {
    Vector3i chunk(0, 0, 0), local(-1, 16, 5);
    EXPECT_TRUE(Chunk::FixCoords(chunk, local));
    EXPECT_EQ(chunk, Vector3i(-1, 1, 0));
    EXPECT_EQ(local, Vector3i(15, 0, 5));
    Vector3i chunk2(2, 3, 4), local2(3, 3, 3);
    EXPECT_FALSE(Chunk::FixCoords(chunk2, local2));
    EXPECT_EQ(chunk2, Vector3i(2, 3, 4));
    EXPECT_EQ(local2, Vector3i(3, 3, 3));
}

TEST(ChunkDeathTest, LocalPositionOutsideTheChunkStops) {
    RecordingWorld w;
    Chunk chunk(*w.map, {0, 0, 0});
    EXPECT_DEATH(chunk.GetBlock(0, 16, 0), "Chunk: local position Vector3i\\(0 16 0\\)");
    EXPECT_DEATH(chunk.SetBlock(BlockData(), {-1, 0, 0}), "Vector3i\\(-1 0 0\\)");
}

TEST(Map, FindsTheScenesBlockSet) {
    RecordingWorld w;
    EXPECT_EQ(w.map->GetBlockSet(), w.blockSet);
    EXPECT_EQ(w.map->GetChunks().GetSize(), Vector3i::zero);
}

TEST(Map, NothingExistsBelowZero) {
    RecordingWorld w;
    EXPECT_TRUE(w.map->GetBlock(0, -1, 0).IsEmpty());
    w.map->SetBlock(w.Get("Stone"), 0, -1, 0);
    EXPECT_TRUE(w.map->GetBlock(0, -1, 0).IsEmpty());
    EXPECT_EQ(w.map->GetChunks().GetSize(), Vector3i::zero);
    EXPECT_EQ(w.map->GetChunkInstance({0, -1, 0}), nullptr);
    EXPECT_EQ(w.map->GetChunks().GetSize(), Vector3i::zero);
}

TEST(Map, NegativeCellsLieInNegativeChunks) {
    RecordingWorld w;
    w.map->SetBlock(BlockData(w.Get("Stone"), BlockDirection::X_PLUS), {-1, 0, -1});
    Chunk* chunk = w.map->GetChunk({-1, 0, -1});
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(chunk->GetPosition(), Vector3i(-1, 0, -1));
    EXPECT_EQ(&chunk->GetMap(), w.map);
    EXPECT_EQ(chunk->GetBlock(15, 0, 15).GetBlock(), w.Get("Stone"));
    EXPECT_EQ(chunk->GetBlock({15, 0, 15}).GetDirection(), BlockDirection::X_PLUS);
    EXPECT_EQ(w.map->GetBlock(-1, 0, -1).GetBlock(), w.Get("Stone"));
    EXPECT_TRUE(w.map->GetBlock(-2, 0, -1).IsEmpty());
    EXPECT_TRUE(w.map->GetBlock(0, 0, 0).IsEmpty());  // a missing chunk reads empty
    EXPECT_EQ(w.map->GetChunk({0, 0, 0}), nullptr);
    w.map->SetBlock(w.Get("Lamp"), 5, 5, 5);  // a Block stores with Z_PLUS
    EXPECT_EQ(w.map->GetBlock({5, 5, 5}), BlockData(w.Get("Lamp"), BlockDirection::Z_PLUS));
    EXPECT_EQ(w.map->GetChunkInstance({0, 0, 0}), w.map->GetChunk({0, 0, 0}));
}

TEST(Map, MaxYIsTheTopmostBlockOfTheColumn) {
    RecordingWorld w;
    EXPECT_EQ(w.map->GetMaxY(3, -4), 0);
    w.map->SetBlock(w.Get("Stone"), 3, 3, -4);
    w.map->SetBlock(w.Get("Stone"), 3, 40, -4);
    w.map->SetBlock(w.Get("Stone"), 4, 60, -4);  // another column
    EXPECT_EQ(w.map->GetMaxY(3, -4), 40);
    w.map->SetBlock(BlockData(), 3, 40, -4);
    EXPECT_EQ(w.map->GetMaxY(3, -4), 3);
    w.map->SetBlock(BlockData(), 3, 3, -4);
    EXPECT_EQ(w.map->GetMaxY(3, -4), 0);
    w.map->SetBlock(w.Get("Stone"), 3, 0, -4);
    EXPECT_EQ(w.map->GetMaxY(3, -4), 0);
}

TEST(ColumnMap, RecordsAreMadeOnFirstQuestion) {
    ColumnMap columns;
    EXPECT_FALSE(columns.IsBuilt(-3, 2));
    EXPECT_TRUE(columns.columns.IsCorrectIndex(-3, 2));
    columns.SetBuilt(-3, 2);
    EXPECT_TRUE(columns.IsBuilt(-3, 2));
    EXPECT_TRUE(columns.GetColumnChunk(-3, 2).built);
    EXPECT_FALSE(columns.IsBuilt(0, 0));
}

TEST(ColumnMap, ClosestEmptyColumnInScanOrder) {
    ColumnMap columns;
    EXPECT_EQ(columns.GetClosestEmptyColumn(0, 0, 1), Vector3i(0, 0, 0));
    columns.SetBuilt(0, 0);
    EXPECT_EQ(columns.GetClosestEmptyColumn(0, 0, 1), Vector3i(0, 0, -1));
    columns.SetBuilt(0, -1);
    EXPECT_EQ(columns.GetClosestEmptyColumn(0, 0, 1), Vector3i(-1, 0, 0));
    columns.SetBuilt(-1, 0);
    EXPECT_EQ(columns.GetClosestEmptyColumn(0, 0, 1), Vector3i(1, 0, 0));
    columns.SetBuilt(1, 0);
    EXPECT_EQ(columns.GetClosestEmptyColumn(0, 0, 1), Vector3i(0, 0, 1));
    columns.SetBuilt(0, 1);
    EXPECT_EQ(columns.GetClosestEmptyColumn(0, 0, 1),
              std::nullopt);  // corners lie outside the disc
}

TEST(ColumnMap, DiscOfRadiusSixHolds113ColumnsNearestFirst) {
    ColumnMap columns;
    int count = 0, last = 0;
    while (auto next = columns.GetClosestEmptyColumn(5, -7, 6)) {
        const int d = Vector3i::DistanceSquared(*next, {5, 0, -7});
        EXPECT_GE(d, last);
        EXPECT_LE(d, 36);
        last = d;
        columns.SetBuilt(next->x, next->z);
        ++count;
    }
    EXPECT_EQ(count, 113);
}
