#pragma once

#include <cstdint>

#include "world/Map2D.h"
#include "world/Map3D.h"
#include "world/Vector3i.h"

// Sunlight: for every column (x, z) the sun height, the lowest y in direct sunlight (cells at and
// above it read 15), and below it the scattered sunlight of each cell on the scale 1 .. 15 (a
// stored 0 reads as 1).
//
// Ray membership has two forms that differ only for columns without any ray data: the public
// IsSunLight(x, y, z) counts them as lit from y = 0 upwards; the internal form used by GetLight and
// SetMaxLight counts them as unlit.
class SunLightMap {
  public:
    static constexpr uint8_t MAX_LIGHT = 15;

    // Stores the height truncated to 16 bits.
    void SetSunHeight(int height, int x, int z) { rays.Set(static_cast<int16_t>(height), x, z); }
    // The stored sun height, 0 where no ray block exists.
    int GetSunHeight(int x, int z) const { return rays.Get(x, z); }

    bool IsSunLight(int x, int y, int z) const { return GetSunHeight(x, z) <= y; }
    bool IsSunLight(const Vector3i& chunkPos, const Vector3i& localPos, int worldY) const {
        const Chunk2D<int16_t>* block = rays.GetChunk(chunkPos.x, chunkPos.z);
        return block && block->Get(localPos.x, localPos.z) <= worldY;
    }

    uint8_t GetLight(int x, int y, int z) const {
        return GetLight(Vector3i(x >> 4, y >> 4, z >> 4), Vector3i(x & 15, y & 15, z & 15), y);
    }
    uint8_t GetLight(const Vector3i& pos) const { return GetLight(pos.x, pos.y, pos.z); }
    uint8_t GetLight(const Vector3i& chunkPos, const Vector3i& localPos, int worldY) const {
        if (IsSunLight(chunkPos, localPos, worldY)) return MAX_LIGHT;
        const Chunk3D<uint8_t>* block = lights.GetChunk(chunkPos);
        if (!block) return 1;
        const uint8_t stored = block->Get(localPos);
        return stored > 1 ? stored : 1;
    }

    // Stores light below the ray when the stored byte is smaller; true when it stored. Never stores
    // (nor allocates) in the ray.
    bool SetMaxLight(uint8_t light, int x, int y, int z) {
        const Vector3i chunkPos(x >> 4, y >> 4, z >> 4);
        const Vector3i localPos(x & 15, y & 15, z & 15);
        if (IsSunLight(chunkPos, localPos, y)) return false;
        Chunk3D<uint8_t>* block = lights.GetChunkInstance(chunkPos);
        if (block->Get(localPos) >= light) return false;
        block->Set(light, localPos);
        return true;
    }
    bool SetMaxLight(uint8_t light, const Vector3i& pos) {
        return SetMaxLight(light, pos.x, pos.y, pos.z);
    }

    // Stores light unconditionally, also in the ray.
    void SetLight(uint8_t light, int x, int y, int z) { lights.Set(light, x, y, z); }
    void SetLight(uint8_t light, const Vector3i& pos) { lights.Set(light, pos); }
    void SetLight(uint8_t light, const Vector3i& chunkPos, const Vector3i& localPos) {
        lights.GetChunkInstance(chunkPos)->Set(light, localPos);
    }

    Map2D<int16_t> rays{0};
    Map3D<uint8_t> lights{0};
};
