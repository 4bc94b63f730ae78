#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include <glm/glm.hpp>

#include "world/BlockData.h"
#include "world/Chunk.h"
#include "world/Chunk2D.h"
#include "world/Chunk3D.h"
#include "world/Vector3i.h"

class Map;

// A snapshot of one chunk and the one-cell border around it: for every cell the facts the face
// tests need and both light levels, in flat arrays, plus the 27 chunks the cells come from. A
// chunk build reads every cell and light value around each face many times; taking them from here
// instead of the map's chunk and light stores makes each read one index. The snapshot is taken
// at the start of a walk and is valid only during it (the builders never write to the map).
class ChunkNeighbourhood {
  public:
    static constexpr int SIZE = Chunk::SIZE_X + 2;
    static constexpr size_t COUNT = static_cast<size_t>(SIZE) * SIZE * SIZE;

    // The snapshot of the walk in progress; covers nothing outside a walk.
    static ChunkNeighbourhood current;

    // Takes the snapshot of chunk `chunkPos` of `map` and its border.
    void Fill(const Map& map, const Vector3i& chunkPos);
    // Covers nothing until the next Fill.
    void Release() { map_ = nullptr; }

    // Whether `pos` of `map` is in the snapshot, and its slot.
    bool Covers(const Map& map, const Vector3i& pos, size_t& slot) const {
        if (&map != map_) return false;
        const uint32_t x = static_cast<uint32_t>(pos.x) - static_cast<uint32_t>(origin_.x);
        const uint32_t y = static_cast<uint32_t>(pos.y) - static_cast<uint32_t>(origin_.y);
        const uint32_t z = static_cast<uint32_t>(pos.z) - static_cast<uint32_t>(origin_.z);
        if (x >= SIZE || y >= SIZE || z >= SIZE) return false;
        slot = x + SIZE * (y + SIZE * static_cast<size_t>(z));
        return true;
    }
    // Whether `pos` and all 26 cells around it are in the snapshot, and the slot of `pos`.
    bool CoversAround(const Map& map, const Vector3i& pos, size_t& slot) const {
        if (&map != map_) return false;
        const uint32_t x = static_cast<uint32_t>(pos.x) - static_cast<uint32_t>(origin_.x) - 1;
        const uint32_t y = static_cast<uint32_t>(pos.y) - static_cast<uint32_t>(origin_.y) - 1;
        const uint32_t z = static_cast<uint32_t>(pos.z) - static_cast<uint32_t>(origin_.z) - 1;
        if (x >= SIZE - 2 || y >= SIZE - 2 || z >= SIZE - 2) return false;
        slot = (x + 1) + SIZE * ((y + 1) + SIZE * static_cast<size_t>(z + 1));
        return true;
    }
    // Whether all six face neighbours of local cell (x, y, z) of the chunk are opaque cubes.
    bool IsBuried(int x, int y, int z) const {
        const size_t slot = (x + 1) + SIZE * ((y + 1) + SIZE * static_cast<size_t>(z + 1));
        return (flags_[slot - 1] & flags_[slot + 1] & flags_[slot - SIZE] & flags_[slot + SIZE] &
                flags_[slot - SIZE * SIZE] & flags_[slot + SIZE * SIZE] & OPAQUE_CUBE) != 0;
    }
    // The slot distance of a cell offset.
    static constexpr ptrdiff_t Offset(int dx, int dy, int dz) {
        return dx + SIZE * (dy + SIZE * static_cast<ptrdiff_t>(dz));
    }

    // The cell at `pos`, which the snapshot must cover.
    BlockData GetBlock(const Vector3i& pos) const {
        // Snapshot coordinate 0 lies in the chunk before, 1..16 in the chunk, 17 in the one after.
        const uint32_t cx =
            (static_cast<uint32_t>(pos.x) - static_cast<uint32_t>(origin_.x) + 15) >> 4;
        const uint32_t cy =
            (static_cast<uint32_t>(pos.y) - static_cast<uint32_t>(origin_.y) + 15) >> 4;
        const uint32_t cz =
            (static_cast<uint32_t>(pos.z) - static_cast<uint32_t>(origin_.z) + 15) >> 4;
        const Chunk* chunk = chunks_[cx + 3 * (cy + 3 * cz)];
        return chunk ? chunk->GetBlock(pos.x & 15, pos.y & 15, pos.z & 15) : BlockData();
    }
    // Block light and sunlight as the map reads them (1..15), divided by 15 in single precision.
    float GetLight(size_t slot) const { return lights_[slot]; }
    float GetSunLight(size_t slot) const { return sunLights_[slot]; }
    // (L, L, L, S) of those two.
    glm::vec4 GetColor(size_t slot) const {
        return {lights_[slot], lights_[slot], lights_[slot], sunLights_[slot]};
    }
    // Holds a block of an opaque atlas (the inverse of BlockData::IsAlpha).
    bool IsOpaque(size_t slot) const { return (flags_[slot] & OPAQUE) != 0; }
    // Holds a cube of an opaque atlas, the one neighbour that hides a cube's face.
    bool IsOpaqueCube(size_t slot) const { return (flags_[slot] & OPAQUE_CUBE) != 0; }

    // level / 15.0f for every level a light map can hold.
    static constexpr std::array<float, 256> LEVELS = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[i] = static_cast<float>(i) / 15.0f;
        return t;
    }();

  private:
    // Per-slot facts about the cell, worked out once by Fill instead of at every read.
    static constexpr uint8_t OPAQUE = 1;
    static constexpr uint8_t OPAQUE_CUBE = 2;

    // One row of n cells along x: local (x0.., ly, lz) of a neighbour chunk, `src` its index in
    // the chunk's stores, `row` its first slot, `y` its world height.
    void FillRow(const Chunk* chunk, const Chunk3D<uint8_t>* light,
                 const Chunk3D<uint8_t>* scattered, const Chunk2D<int16_t>* rays, size_t src,
                 size_t row, int n, int32_t y, int x0, int lz);

    const Map* map_ = nullptr;
    Vector3i origin_;  // world cell of slot 0: one cell below and before the chunk's first cell
    std::array<const Chunk*, 27> chunks_{};  // x fastest, from (-1, -1, -1) to (1, 1, 1)
    std::array<float, COUNT> lights_{};
    std::array<float, COUNT> sunLights_{};
    std::array<uint8_t, COUNT> flags_{};
};
