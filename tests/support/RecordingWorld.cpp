#include "tests/support/RecordingWorld.h"

#include "world/Chunk.h"
#include "world/List3D.h"
#include "world/Map.h"

RecordingWorld::RecordingWorld()
    : BlockWorld(engine::Engine::Options{.seed = 1,
                                         .settingsPath = "/nonexistent/blockisle-test-settings"}),
      previousFactory_(ChunkRendererBase::factory) {
    ChunkRendererBase::factory = &RecordingRenderer::Make;
    BlockSetBuilder blocks;
    auto terrain = blocks.AddAtlas("Terrain", 4, 4, false);
    auto foliage = blocks.AddAtlas("Foliage", 2, 2, true);
    blocks.AddCube("Stone", terrain);
    blocks.AddCube("Lamp", terrain, 15);
    blocks.AddCube("Glow2", terrain, 2);
    blocks.AddCube("Leaves", foliage);
    blocks.AddFluid("Water", foliage);
    blocks.AddCross("Grass", foliage);
    Create(blocks, "World");
}

RecordingWorld::~RecordingWorld() {
    ChunkRendererBase::factory = previousFactory_;
}

RecordingRenderer* RecordingWorld::Renderer(const Vector3i& chunkPos) const {
    Chunk* chunk = map->GetChunk(chunkPos);
    return chunk ? static_cast<RecordingRenderer*>(chunk->GetChunkRenderer()) : nullptr;
}

void RecordingWorld::MakeRenderersAndClear() {
    const List3D<Chunk>& chunks = map->GetChunks();
    for (int x = chunks.GetMinX(); x < chunks.GetMaxX(); ++x)
        for (int y = chunks.GetMinY(); y < chunks.GetMaxY(); ++y)
            for (int z = chunks.GetMinZ(); z < chunks.GetMaxZ(); ++z)
                if (Chunk* chunk = chunks.SafeGet(x, y, z)) {
                    ChunkRendererBase* r = chunk->GetChunkRendererInstance();
                    r->dirty = r->lightDirty = false;
                }
}

std::vector<Vector3i> RecordingWorld::Flagged(bool lightFlag) const {
    std::vector<Vector3i> out;
    const List3D<Chunk>& chunks = map->GetChunks();
    for (int z = chunks.GetMinZ(); z < chunks.GetMaxZ(); ++z)
        for (int y = chunks.GetMinY(); y < chunks.GetMaxY(); ++y)
            for (int x = chunks.GetMinX(); x < chunks.GetMaxX(); ++x)
                if (Chunk* chunk = chunks.SafeGet(x, y, z))
                    if (ChunkRendererBase* r = chunk->GetChunkRenderer();
                        r && (lightFlag ? r->lightDirty : r->dirty))
                        out.push_back(chunk->GetPosition());
    return out;
}
