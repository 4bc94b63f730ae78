#pragma once

#include "platform/Component.h"
#include "world/Vector3i.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

class BlockSet;
class Chunk;
class Map;

// Shows one chunk: serves full and colours-only rebuild requests once per frame and keeps the
// mesh holder and drawer of its own object current.
class ChunkRenderer : public engine::Component {
  public:
    BlockSet* blockSet = nullptr;
    Chunk* chunk = nullptr;
    bool dirty = false;       // full rebuild requested
    bool lightDirty = false;  // colours-only rebuild requested
    engine::MeshFilter* filter = nullptr;

    void SetDirty() { dirty = true; }
    void SetLightDirty() { lightDirty = true; }

    // Full rebuild at once; destroys this renderer's object when the chunk has nothing to draw.
    void Build();
    // Colours-only rebuild at once; does nothing before the first full build.
    void BuildLighting();

    void Awake() override;
    void Update() override;

    // Makes the scene object "(cx cy cz)" as a child of the map's object, at 16 times the chunk
    // position, carrying a mesh holder, a mesh drawer without shadows and the renderer.
    static ChunkRenderer* CreateChunkRenderer(const Vector3i& pos, Map& map, Chunk& chunk);
};
