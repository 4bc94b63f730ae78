#pragma once

#include <array>
#include <cstddef>

#include "platform/core/Handle.h"
#include "world/BlockData.h"
#include "world/ChunkRendererBase.h"
#include "world/Vector3i.h"

class Map;

// A 16x16x16 cube of cells of the world, owned by its Map. Every cell starts empty.
class Chunk {
  public:
    static constexpr int SIZE_X_BITS = 4;
    static constexpr int SIZE_Y_BITS = 4;
    static constexpr int SIZE_Z_BITS = 4;
    static constexpr int SIZE_X = 1 << SIZE_X_BITS;
    static constexpr int SIZE_Y = 1 << SIZE_Y_BITS;
    static constexpr int SIZE_Z = 1 << SIZE_Z_BITS;

    Chunk(Map& map, const Vector3i& position) : map_(map), position_(position) {}
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;

    // Cells by local position 0..15.
    void SetBlock(const BlockData& block, const Vector3i& local) {
        SetBlock(block, local.x, local.y, local.z);
    }
    void SetBlock(const BlockData& block, int x, int y, int z) { blocks[Index(x, y, z)] = block; }
    BlockData GetBlock(const Vector3i& local) const { return GetBlock(local.x, local.y, local.z); }
    BlockData GetBlock(int x, int y, int z) const { return blocks[Index(x, y, z)]; }

    Map& GetMap() const { return map_; }
    const Vector3i& GetPosition() const { return position_; }
    // The chunk's renderer, or none (never made, or its object was destroyed).
    ChunkRendererBase* GetChunkRenderer() const { return chunkRenderer.get(); }
    // The chunk's renderer, made first (ChunkRendererBase::factory) when there is none or its
    // object was destroyed. None only while no renderer maker is installed.
    ChunkRendererBase* GetChunkRendererInstance();

    static constexpr Vector3i ToChunkPosition(const Vector3i& p) {
        return ToChunkPosition(p.x, p.y, p.z);
    }
    static constexpr Vector3i ToChunkPosition(int x, int y, int z) {
        return {x >> SIZE_X_BITS, y >> SIZE_Y_BITS, z >> SIZE_Z_BITS};
    }
    static constexpr Vector3i ToLocalPosition(const Vector3i& p) {
        return ToLocalPosition(p.x, p.y, p.z);
    }
    static constexpr Vector3i ToLocalPosition(int x, int y, int z) {
        return {x & (SIZE_X - 1), y & (SIZE_Y - 1), z & (SIZE_Z - 1)};
    }
    static constexpr Vector3i ToWorldPosition(const Vector3i& chunkPosition,
                                              const Vector3i& localPosition) {
        return {Vector3i::Wrap(int64_t{chunkPosition.x} * SIZE_X + localPosition.x),
                Vector3i::Wrap(int64_t{chunkPosition.y} * SIZE_Y + localPosition.y),
                Vector3i::Wrap(int64_t{chunkPosition.z} * SIZE_Z + localPosition.z)};
    }
    static constexpr bool IsCorrectLocalPosition(const Vector3i& l) {
        return IsCorrectLocalPosition(l.x, l.y, l.z);
    }
    static constexpr bool IsCorrectLocalPosition(int x, int y, int z) {
        return x >= 0 && x < SIZE_X && y >= 0 && y < SIZE_Y && z >= 0 && z < SIZE_Z;
    }
    // Moves a local position that has left its chunk by up to one chunk into the neighbour chunk;
    // true when anything changed.
    static bool FixCoords(Vector3i& chunk, Vector3i& local);

    // x fastest, then y, then z.
    std::array<BlockData, SIZE_X * SIZE_Y * SIZE_Z> blocks{};
    engine::Handle<ChunkRendererBase> chunkRenderer;

  private:
    static size_t Index(int x, int y, int z) {
        if ((x | y | z) & ~15) FailLocal(x, y, z);
        return static_cast<size_t>(x | (y << SIZE_X_BITS) | (z << (SIZE_X_BITS + SIZE_Y_BITS)));
    }
    [[noreturn]] static void FailLocal(int x, int y, int z);

    Map& map_;
    Vector3i position_;
};
