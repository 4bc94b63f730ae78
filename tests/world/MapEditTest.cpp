#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "tests/support/RecordingWorld.h"
#include "world/Map.h"

namespace {
// Fills chunks (0..2, 0..1, 0..2) with one block each, far from the edits below, and gives them
// renderers.
void MakeChunkBlock(RecordingWorld& w) {
    for (int cx = 0; cx <= 2; ++cx)
        for (int cy = 0; cy <= 1; ++cy)
            for (int cz = 0; cz <= 2; ++cz)
                w.map->SetBlock(w.Get("Stone"), cx * 16 + 8, cy * 16 + 8, cz * 16 + 8);
    w.MakeRenderersAndClear();
}
}  // namespace

TEST(MapEdit, EditRequestsTheChunkAndTheNeighboursAcrossTouchedBorders) {
    struct Case {
        Vector3i pos;
        std::vector<Vector3i> dirty;  // in z, y, x order of the store
    };
    const Case cases[] = {
        {{16, 5, 31}, {{1, 0, 1}, {0, 0, 1}, {1, 0, 2}}},
        {{5, 5, 5}, {{0, 0, 0}}},
        {{16, 16, 16}, {{1, 1, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}}},
        {{31, 15, 31}, {{1, 0, 1}, {2, 0, 1}, {1, 1, 1}, {1, 0, 2}}},
        {{47, 5, 40}, {{2, 0, 2}}},  // the plus-x neighbour (3, 0, 2) does not exist
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos.ToString());
        RecordingWorld w;
        MakeChunkBlock(w);
        const size_t before = w.engine.scene().objectCount();
        w.map->SetBlockAndRecompute(BlockData(w.Get("Stone")), c.pos);
        std::vector<Vector3i> sorted = w.Flagged(false);
        std::vector<Vector3i> expected = c.dirty;
        auto order = [](const Vector3i& a, const Vector3i& b) {
            return std::tie(a.z, a.y, a.x) < std::tie(b.z, b.y, b.x);
        };
        std::sort(expected.begin(), expected.end(), order);
        EXPECT_EQ(sorted, expected);
        EXPECT_EQ(w.map->GetBlock(c.pos).GetBlock(), w.Get("Stone"));
        EXPECT_EQ(w.engine.scene().objectCount(),
                  before);  // no chunk was made for a missing neighbour
        EXPECT_EQ(w.map->GetChunks().GetMax(), Vector3i(3, 2, 3));
    }
}

TEST(MapEdit, RemovalRunsTheSameRequests) {
    RecordingWorld w;
    MakeChunkBlock(w);
    w.map->SetBlockAndRecompute(BlockData(), {16, 5, 31});
    EXPECT_EQ(w.Flagged(false), (std::vector<Vector3i>{{0, 0, 1}, {1, 0, 1}, {1, 0, 2}}));
}

TEST(MapEdit, SetDirtyOfAMissingChunkMakesNothing) {
    RecordingWorld w;
    w.map->SetBlock(w.Get("Stone"), 1, 1, 1);
    const size_t before = w.engine.scene().objectCount();
    w.map->SetDirty({5, 0, 5});
    w.map->SetDirty({0, -1, 0});
    EXPECT_EQ(w.map->GetChunk({5, 0, 5}), nullptr);
    EXPECT_EQ(w.map->GetChunks().GetMax(), Vector3i(1, 1, 1));
    EXPECT_EQ(w.engine.scene().objectCount(), before);
}

TEST(MapEdit, SetDirtyMakesARendererWhenTheOldOneWasDestroyed) {
    RecordingWorld w;
    w.map->SetBlock(w.Get("Stone"), 1, 1, 1);
    Chunk* chunk = w.map->GetChunk({0, 0, 0});
    EXPECT_EQ(chunk->GetChunkRenderer(), nullptr);
    w.map->SetDirty({0, 0, 0});
    RecordingRenderer* first = w.Renderer({0, 0, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->dirty);
    EXPECT_EQ(first->position, Vector3i(0, 0, 0));
    EXPECT_EQ(&first->gameObject().transform().parent()->gameObject(), w.object);
    w.engine.scene().Destroy(&first->gameObject());
    w.engine.Step(1.0f / 60.0f);  // destruction takes effect at the end of the frame
    EXPECT_EQ(chunk->GetChunkRenderer(), nullptr);
    w.map->SetDirty({0, 0, 0});
    RecordingRenderer* second = w.Renderer({0, 0, 0});
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->dirty);
}

TEST(MapEdit, WithoutARendererMakerRequestsAreDropped) {
    RecordingWorld w;
    ChunkRendererBase::factory = nullptr;
    w.map->SetBlockAndRecompute(BlockData(w.Get("Lamp")), {3, 3, 3});
    EXPECT_EQ(w.map->GetChunk({0, 0, 0})->GetChunkRenderer(), nullptr);
    EXPECT_EQ(w.map->GetLightmap().GetLight(3, 3, 3), 15);
}

TEST(MapEdit, EditBelowZeroStoresNothingButRepairsLight) {
    RecordingWorld w;
    w.map->SetBlock(w.Get("Stone"), 0, 0, 0);
    w.MakeRenderersAndClear();
    w.map->SetBlockAndRecompute(BlockData(w.Get("Lamp")), {0, -1, 0});
    EXPECT_TRUE(w.map->GetBlock(0, -1, 0).IsEmpty());
    EXPECT_EQ(w.map->GetChunks().GetMin(), Vector3i(0, 0, 0));
    // local y 15 of chunk layer -1 touches layer 0 from below: that chunk is asked to rebuild.
    EXPECT_EQ(w.Flagged(false), (std::vector<Vector3i>{{0, 0, 0}}));
}
