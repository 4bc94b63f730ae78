#include <gtest/gtest.h>

#include "tests/support/RecordingWorld.h"
#include "world/List2D.h"
#include "world/List3D.h"
#include "world/Map2D.h"
#include "world/Map3D.h"

namespace {
struct Item {
    int value = 0;
};
std::unique_ptr<Item> MakeItem(int v) {
    return std::make_unique<Item>(Item{v});
}
}  // namespace

TEST(List3D, EmptyListHasNoSlots) {
    List3D<Item> list;
    EXPECT_EQ(list.GetSize(), Vector3i::zero);
    EXPECT_EQ(list.GetMin(), Vector3i::zero);
    EXPECT_EQ(list.GetMax(), Vector3i::zero);
    for (const Vector3i& p : {Vector3i(0, 0, 0), Vector3i(-1, -1, -1), Vector3i(3, 0, 0)}) {
        EXPECT_FALSE(list.IsCorrectIndex(p));
        EXPECT_EQ(list.SafeGet(p), nullptr);
    }
}

TEST(List3D, GrowsExactlyToThePositionAdded) {
    List3D<Item> list;
    list.AddOrReplace(MakeItem(5), {5, 5, 5});
    EXPECT_EQ(list.GetMin(), Vector3i(0, 0, 0));
    EXPECT_EQ(list.GetMax(), Vector3i(6, 6, 6));
    EXPECT_EQ(list.GetSize(), Vector3i(6, 6, 6));
    EXPECT_TRUE(list.IsCorrectIndex({0, 0, 0}));
    EXPECT_EQ(list.SafeGet({0, 0, 0}), nullptr);
    EXPECT_FALSE(list.IsCorrectIndex({6, 0, 0}));
    EXPECT_EQ(list.Get(5, 5, 5)->value, 5);
}

TEST(List3D, GrowsTowardNegativePositionsAndKeepsContents) {
    List3D<Item> list;
    list.AddOrReplace(MakeItem(1), {-1, -1, -1});
    EXPECT_EQ(list.GetMin(), Vector3i(-1, -1, -1));
    EXPECT_EQ(list.GetMax(), Vector3i(0, 0, 0));
    EXPECT_EQ(list.GetSize(), Vector3i(1, 1, 1));
    Item* first = list.Get({-1, -1, -1});
    list.AddOrReplace(MakeItem(2), {2, 0, 0});
    EXPECT_EQ(list.GetMin(), Vector3i(-1, -1, -1));
    EXPECT_EQ(list.GetMax(), Vector3i(3, 1, 1));
    EXPECT_EQ(list.GetMinX(), -1);
    EXPECT_EQ(list.GetMinY(), -1);
    EXPECT_EQ(list.GetMinZ(), -1);
    EXPECT_EQ(list.GetMaxX(), 3);
    EXPECT_EQ(list.GetMaxY(), 1);
    EXPECT_EQ(list.GetMaxZ(), 1);
    EXPECT_EQ(list.Get({-1, -1, -1}), first);
    EXPECT_EQ(list.Get({2, 0, 0})->value, 2);
    EXPECT_EQ(list.SafeGet({0, 0, 0}), nullptr);
}

TEST(List3D, ReplacingInsideTheBoxKeepsTheBox) {
    List3D<Item> list;
    list.AddOrReplace(MakeItem(1), {2, 3, 4});
    list.AddOrReplace(MakeItem(7), {0, 1, 2});
    Item* kept = list.Get({0, 1, 2});
    list.AddOrReplace(MakeItem(9), {2, 3, 4});
    EXPECT_EQ(list.GetMin(), Vector3i(0, 0, 0));
    EXPECT_EQ(list.GetMax(), Vector3i(3, 4, 5));
    EXPECT_EQ(list.Get({2, 3, 4})->value, 9);
    EXPECT_EQ(list.Get({0, 1, 2}), kept);
}

TEST(List3D, GetInstanceMakesOnceAndGrows) {
    List3D<Item> list;
    Item* a = list.GetInstance({-2, 0, 3});
    EXPECT_EQ(list.GetMin(), Vector3i(-2, 0, 0));
    EXPECT_EQ(list.GetMax(), Vector3i(0, 1, 4));
    Item* b = list.GetInstance(-2, 0, 3);
    EXPECT_EQ(a, b);
    EXPECT_EQ(list.SafeGet({-2, 0, 3}), a);
}

TEST(List3D, ConstructorAllocatesTheBox) {
    List3D<Item> list({-1, -2, -3}, {1, 2, 3});
    EXPECT_EQ(list.GetSize(), Vector3i(2, 4, 6));
    EXPECT_TRUE(list.IsCorrectIndex({-1, -2, -3}));
    EXPECT_TRUE(list.IsCorrectIndex({0, 1, 2}));
    EXPECT_FALSE(list.IsCorrectIndex({1, 1, 2}));
    list.Set(MakeItem(4), {0, 1, 2});
    EXPECT_EQ(list.Get(0, 1, 2)->value, 4);
}

TEST(List3DDeathTest, IndexOutsideTheBoxStopsAndNamesThePosition) {
    List3D<Item> list;
    list.AddOrReplace(MakeItem(1), {1, 1, 1});
    EXPECT_DEATH(list.Get({2, 0, 0}), "List3D.Get: position Vector3i\\(2 0 0\\)");
    EXPECT_DEATH(list.Get(-1, 0, 0), "Vector3i\\(-1 0 0\\)");
    EXPECT_DEATH(list.Set(MakeItem(2), {0, 5, 0}), "List3D.Set: position Vector3i\\(0 5 0\\)");
    EXPECT_DEATH(list.Resize({0, 0, 0}, {1, 1, 1}), "List3D.Resize");
}

TEST(List2D, GrowsAndReadsLikeList3D) {
    List2D<Item> list;
    EXPECT_FALSE(list.IsCorrectIndex({0, 0}));
    EXPECT_EQ(list.SafeGet(0, 0), nullptr);
    list.AddOrReplace(MakeItem(1), {-1, -1});
    Item* first = list.Get({-1, -1});
    list.AddOrReplace(MakeItem(2), {2, 0});
    EXPECT_EQ(list.Get(-1, -1), first);
    EXPECT_TRUE(list.IsCorrectIndex({2, 0}));
    EXPECT_FALSE(list.IsCorrectIndex({3, 0}));
    EXPECT_FALSE(list.IsCorrectIndex({0, 1}));
    EXPECT_EQ(list.SafeGet(0, 0), nullptr);
    Item* made = list.GetInstance(0, 0);
    EXPECT_EQ(list.GetInstance({0, 0}), made);
}

TEST(List2DDeathTest, IndexOutsideTheBoxStops) {
    List2D<Item> list;
    list.AddOrReplace(MakeItem(1), {1, 1});
    EXPECT_DEATH(list.Get({2, 0}), "List2D.Get: position Vector2i\\(2 0\\)");
    EXPECT_DEATH(list.Set(MakeItem(2), {0, -1}), "List2D.Set: position Vector2i\\(0 -1\\)");
    EXPECT_DEATH(list.Resize({0, 0}, {1, 1}), "List2D.Resize");
}

TEST(Map3D, SplitsNegativeCoordinatesIntoBlocks) {
    Map3D<uint8_t> map(3);
    EXPECT_EQ(map.Get(-1, 0, 0), 3);  // no block: the default
    EXPECT_EQ(map.chunks.GetSize(), Vector3i::zero);
    map.Set(7, {-1, 0, 0});
    EXPECT_EQ(map.Get({-1, 0, 0}), 7);
    ASSERT_NE(map.GetChunk(-1, 0, 0), nullptr);
    EXPECT_EQ(map.GetChunk({-1, 0, 0})->Get(15, 0, 0), 7);
    EXPECT_EQ(map.Get(-2, 0, 0), 0);  // a block made by a write holds zeros
    EXPECT_EQ(map.GetChunk(0, 0, 0), nullptr);
    EXPECT_EQ(map.GetChunkInstance(-1, 0, 0), map.GetChunk(-1, 0, 0));
    Map3D<uint8_t> zero;
    EXPECT_EQ(zero.defaultValue, 0);
}

TEST(Map2D, SplitsColumns) {
    Map2D<int16_t> map;
    EXPECT_EQ(map.Get(-17, 5), 0);
    map.Set(12, -17, 5);
    EXPECT_EQ(map.Get(-17, 5), 12);
    ASSERT_NE(map.GetChunk(-2, 0), nullptr);
    EXPECT_EQ(map.GetChunk(-2, 0)->Get(15, 5), 12);
    EXPECT_EQ(map.GetChunkInstance(-2, 0), map.GetChunk(-2, 0));
}

TEST(ChunkGridDeathTest, LocalPositionOutsideTheBlockStops) {
    Chunk3D<uint8_t> block;
    Chunk2D<uint8_t> column;
    EXPECT_DEATH(block.Get(16, 0, 0), "Chunk3D: local position Vector3i\\(16 0 0\\)");
    EXPECT_DEATH(block.Set(1, 0, -1, 0), "Chunk3D: local position Vector3i\\(0 -1 0\\)");
    EXPECT_DEATH(column.Get(0, 16), "Chunk2D: local position Vector2i\\(0 16\\)");
}
