#pragma once

#include "world/Chunk3D.h"
#include "world/List3D.h"
#include "world/Vector3i.h"

// A sparse per-cell map over world coordinates, stored in 16x16x16 blocks that are made on first
// write. Cells of blocks that were never written read as defaultValue; a block made on first write
// holds zeros.
template <class I>
class Map3D {
  public:
    Map3D() = default;
    explicit Map3D(I defaultValue_) : defaultValue(defaultValue_) {}

    void Set(I val, const Vector3i& pos) { Set(val, pos.x, pos.y, pos.z); }
    void Set(I val, int x, int y, int z) {
        GetChunkInstance(x >> 4, y >> 4, z >> 4)->Set(val, x & 15, y & 15, z & 15);
    }

    I Get(const Vector3i& pos) const { return Get(pos.x, pos.y, pos.z); }
    I Get(int x, int y, int z) const {
        const Chunk3D<I>* block = GetChunk(x >> 4, y >> 4, z >> 4);
        return block ? block->Get(x & 15, y & 15, z & 15) : defaultValue;
    }

    Chunk3D<I>* GetChunkInstance(const Vector3i& blockPos) { return chunks.GetInstance(blockPos); }
    Chunk3D<I>* GetChunkInstance(int bx, int by, int bz) { return chunks.GetInstance(bx, by, bz); }
    Chunk3D<I>* GetChunk(const Vector3i& blockPos) const { return chunks.SafeGet(blockPos); }
    Chunk3D<I>* GetChunk(int bx, int by, int bz) const { return chunks.SafeGet(bx, by, bz); }

    List3D<Chunk3D<I>> chunks;
    I defaultValue{};
};
