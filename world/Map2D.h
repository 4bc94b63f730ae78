#pragma once

#include "world/Chunk2D.h"
#include "world/List2D.h"

// The column form of Map3D: per-(x, z) values in 16x16 blocks made on first write; cells of blocks
// that were never written read as defaultValue.
template <class I>
class Map2D {
  public:
    Map2D() = default;
    explicit Map2D(I defaultValue_) : defaultValue(defaultValue_) {}

    void Set(I val, int x, int z) { GetChunkInstance(x >> 4, z >> 4)->Set(val, x & 15, z & 15); }
    I Get(int x, int z) const {
        const Chunk2D<I>* block = GetChunk(x >> 4, z >> 4);
        return block ? block->Get(x & 15, z & 15) : defaultValue;
    }

    Chunk2D<I>* GetChunkInstance(int bx, int bz) { return chunks.GetInstance(bx, bz); }
    Chunk2D<I>* GetChunk(int bx, int bz) const { return chunks.SafeGet(bx, bz); }

    List2D<Chunk2D<I>> chunks;
    I defaultValue{};
};
