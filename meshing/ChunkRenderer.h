#pragma once

#include "platform/scene/Component.h"
#include "world/ChunkRendererBase.h"
#include "world/Vector3i.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

class BlockSet;
class Chunk;
class Map;

// Shows one chunk. The map, the world generator and the light computers set the two requests
// (dirty: full rebuild, lightDirty: colours only); the frame step serves them, at most one
// rebuild per frame, a full one absorbing a pending colours-only one.
class ChunkRenderer : public ChunkRendererBase {
  public:
    BlockSet* blockSet = nullptr;
    Chunk* chunk = nullptr;
    engine::MeshFilter* filter = nullptr;

    // Full rebuild at once; destroys this renderer's object when the chunk has nothing to draw.
    void Build();
    // Colours-only rebuild at once; nothing before the first full build.
    void BuildLighting();

    void Awake() override;
    void Update() override;

    // Makes the scene object "(cx cy cz)" as a child of the map's object, at 16 times the chunk
    // position, carrying a mesh holder, a mesh drawer without shadows and the renderer.
    static ChunkRenderer* CreateChunkRenderer(const Vector3i& pos, Map& map, Chunk& chunk);
    // Makes the world's chunks use this renderer. Also done when this unit is linked in; calling
    // it is harmless and ties the link explicitly.
    static void Install();
};
