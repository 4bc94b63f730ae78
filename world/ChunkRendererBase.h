#pragma once

#include "platform/scene/Component.h"
#include "world/Vector3i.h"

class Chunk;
class Map;

// What the world and the light computers need of the component that shows a chunk: its two
// rebuild requests. The chunk renderer of meshing/ derives from it and serves the flags in its
// frame step (a full rebuild absorbs a pending colours-only one); the map and the light computers
// only set them.
class ChunkRendererBase : public engine::Component {
  public:
    // A full rebuild is pending.
    bool dirty = false;
    // A colours-only rebuild is pending.
    bool lightDirty = false;

    void SetDirty() { dirty = true; }
    void SetLightDirty() { lightDirty = true; }

    // Makes the scene object and renderer for the chunk at chunk position pos; used by
    // Chunk::GetChunkRendererInstance. The meshing layer installs its renderer's maker here before
    // the world is generated; while none is installed, chunks get no renderer and rebuild requests
    // are dropped (the first such request is logged).
    using Factory = ChunkRendererBase* (*)(const Vector3i& pos, Map& map, Chunk& chunk);
    static inline Factory factory = nullptr;
};
