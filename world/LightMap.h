#pragma once

#include <cstdint>

#include "world/Map3D.h"
#include "world/Vector3i.h"

// Block light of every cell on the scale 1 (dark) .. 15 (full), one byte per cell in 16x16x16
// blocks made on first write. A stored 0 means never written; every read gives at least 1.
class LightMap {
  public:
    uint8_t GetLight(int x, int y, int z) const {
        const Chunk3D<uint8_t>* block = lights.GetChunk(x >> 4, y >> 4, z >> 4);
        const uint8_t stored = block ? block->Get(x & 15, y & 15, z & 15) : 0;
        return stored > 1 ? stored : 1;
    }
    uint8_t GetLight(const Vector3i& pos) const { return GetLight(pos.x, pos.y, pos.z); }

    // Stores light unconditionally.
    void SetLight(uint8_t light, int x, int y, int z) { lights.Set(light, x, y, z); }
    void SetLight(uint8_t light, const Vector3i& pos) { lights.Set(light, pos); }

    // Stores light when the stored byte is smaller; true when it stored.
    bool SetMaxLight(uint8_t light, int x, int y, int z) {
        Chunk3D<uint8_t>* block = lights.GetChunkInstance(x >> 4, y >> 4, z >> 4);
        if (block->Get(x & 15, y & 15, z & 15) >= light) return false;
        block->Set(light, x & 15, y & 15, z & 15);
        return true;
    }
    bool SetMaxLight(uint8_t light, const Vector3i& pos) {
        return SetMaxLight(light, pos.x, pos.y, pos.z);
    }

    Map3D<uint8_t> lights{0};
};
