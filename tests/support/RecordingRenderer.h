#pragma once

#include "world/ChunkRendererBase.h"
#include "world/Vector3i.h"

class Chunk;
class Map;

// A chunk renderer that only records the requests it receives (the dirty and light flags),
// standing in for the meshing layer's so that world and light tests see what would be rebuilt.
class RecordingRenderer : public ChunkRendererBase {
  public:
    // The factory that makes one as a child object of the map, named after its chunk.
    static ChunkRendererBase* Make(const Vector3i& pos, Map& map, Chunk& chunk);

    Vector3i position;
};
