#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "meshing/ChunkRenderer.h"
#include "platform/render/Material.h"
#include "tests/support/BlockWorld.h"
#include "world/Block.h"
#include "world/Vector3i.h"

// A block world with the meshing layer's chunk renderers and a small block set: atlas 0 opaque
// (stone, dirt, water, cactus), atlas 1 see-through (glass, plant), atlas 2 opaque (marker).
// Every atlas has a material of its own, so tests can tell which one a sub-mesh is drawn with,
// and every cube six different tiles, so they can tell which rectangle landed on which face.
class MeshingWorld : public BlockWorld {
  public:
    MeshingWorld();

    void Put(const Block* block, const Vector3i& pos,
             BlockDirection direction = BlockDirection::Z_PLUS);
    // Block light and scattered sunlight of one cell (no sun rays exist unless a test sets them).
    void Light(const Vector3i& pos, uint8_t blockLight, uint8_t sunLight);
    // Every cell of the box [from, to] gets the same light.
    void LightBox(const Vector3i& from, const Vector3i& to, uint8_t blockLight, uint8_t sunLight);

    std::vector<std::shared_ptr<Atlas>> atlases;
    const Cube* stone = nullptr;
    const Cube* dirt = nullptr;
    const Cube* glass = nullptr;
    const Cube* marker = nullptr;
    const Fluid* water = nullptr;
    const Cactus* cactus = nullptr;
    const Cross* plant = nullptr;
};
