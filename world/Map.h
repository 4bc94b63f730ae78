#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "world/BlockData.h"
#include "world/BlockSet.h"
#include "world/Chunk.h"
#include "world/LightMap.h"
#include "world/List3D.h"
#include "world/SunLightMap.h"
#include "world/Vector3i.h"
#include "world/WorldChanges.h"

// The world: a component that owns every chunk and the two light fields and refers to the
// scene's BlockSet. All reading and writing of cells goes through it. World cell (x, y, z) lies in
// chunk (x >> 4, y >> 4, z >> 4) at local (x & 15, y & 15, z & 15); chunk layers start at 0, so
// nothing exists below y = 0.
class Map : public engine::Component {
  public:
    // Creation step: empty chunks and light maps, then the scene's block set.
    void Awake() override;

    // The cell's content; empty when its chunk does not exist.
    BlockData GetBlock(const Vector3i& pos) const { return GetBlock(pos.x, pos.y, pos.z); }
    BlockData GetBlock(int x, int y, int z) const {
        const Chunk* chunk = chunks.SafeGet(x >> 4, y >> 4, z >> 4);
        return chunk ? chunk->GetBlock(x & 15, y & 15, z & 15) : BlockData();
    }

    // Stores a cell, making its chunk if needed; dropped below chunk layer 0. Touches neither
    // light nor meshes.
    void SetBlock(const BlockData& block, const Vector3i& pos) {
        SetBlock(block, pos.x, pos.y, pos.z);
    }
    void SetBlock(const BlockData& block, int x, int y, int z);
    void SetBlock(const Block* block, const Vector3i& pos) { SetBlock(BlockData(block), pos); }
    void SetBlock(const Block* block, int x, int y, int z) { SetBlock(BlockData(block), x, y, z); }

    // The editing entry for a single cell after generation: stores the cell, requests full
    // rebuilds of its chunk and of the face-neighbour chunks across the borders the cell touches,
    // then repairs sunlight and block light around it. The cell joins the world's changes.
    void SetBlockAndRecompute(const BlockData& block, const Vector3i& pos);
    // Requests a full rebuild of an existing chunk (making its renderer if it has none); nothing
    // for a chunk that does not exist.
    void SetDirty(const Vector3i& chunkPos);

    Chunk* GetChunk(const Vector3i& chunkPos) const { return chunks.SafeGet(chunkPos); }
    // The chunk, made empty if missing; none below layer 0 or outside the world's reach.
    Chunk* GetChunkInstance(const Vector3i& chunkPos);

    // World y of the topmost non-empty cell of column (x, z); 0 when there is none.
    int GetMaxY(int x, int z) const;

    const List3D<Chunk>& GetChunks() const { return chunks; }
    BlockSet* GetBlockSet() const { return blockSet.get(); }
    LightMap& GetLightmap() { return lightmap; }
    const LightMap& GetLightmap() const { return lightmap; }
    // The cells edited since the world was generated (and those a continued world brought back).
    WorldChanges& GetChanges() { return changes; }
    const WorldChanges& GetChanges() const { return changes; }
    SunLightMap& GetSunLightmap() { return sunLightmap; }
    const SunLightMap& GetSunLightmap() const { return sunLightmap; }

  private:
    engine::Handle<BlockSet> blockSet;
    List3D<Chunk> chunks;
    SunLightMap sunLightmap;
    LightMap lightmap;
    WorldChanges changes;
    bool refusedReported_ = false;
};
