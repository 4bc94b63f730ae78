#include "world/Map.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Scene.h"
#include "world/WorldReach.h"

void Map::Awake() {
    // The chunk store and both light maps are members, made empty with the component.
    BlockSet* found = engine().scene().FindObjectOfType<BlockSet>();
    blockSet = found ? found->handle<BlockSet>() : engine::Handle<BlockSet>();
}

void Map::SetBlock(const BlockData& block, int x, int y, int z) {
    if (Chunk* chunk = GetChunkInstance({x >> 4, y >> 4, z >> 4}))
        chunk->SetBlock(block, x & 15, y & 15, z & 15);
}

Chunk* Map::GetChunkInstance(const Vector3i& chunkPos) {
    if (chunkPos.y < 0) return nullptr;
    if (Chunk* chunk = chunks.SafeGet(chunkPos)) return chunk;
    if (!WorldReach::IsChunkInReach(chunkPos)) {
        // The store grows to a box holding every chunk: one far away would take all memory.
        if (!refusedReported_)
            engine::Log::Write("world: chunk " + chunkPos.ToString() +
                               " is out of the world's reach; not made");
        refusedReported_ = true;
        return nullptr;
    }
    auto made = std::make_unique<Chunk>(*this, chunkPos);
    Chunk* raw = made.get();
    chunks.AddOrReplace(std::move(made), chunkPos);
    return raw;
}

int Map::GetMaxY(int x, int z) const {
    const int cx = x >> 4, cz = z >> 4, lx = x & 15, lz = z & 15;
    for (int cy = chunks.GetMax().y - 1; cy >= 0; --cy) {
        const Chunk* chunk = chunks.SafeGet(cx, cy, cz);
        if (!chunk) continue;
        for (int ly = Chunk::SIZE_Y - 1; ly >= 0; --ly)
            if (!chunk->GetBlock(lx, ly, lz).IsEmpty()) return cy * Chunk::SIZE_Y + ly;
    }
    return 0;
}

void Map::SetDirty(const Vector3i& chunkPos) {
    Chunk* chunk = GetChunk(chunkPos);
    if (!chunk) return;
    if (ChunkRendererBase* renderer = chunk->GetChunkRendererInstance()) renderer->SetDirty();
}
