#pragma once

#include <ostream>
#include <vector>

#include "tests/support/BlockWorld.h"
#include "tests/support/RecordingRenderer.h"
#include "world/ChunkRendererBase.h"
#include "world/Vector3i.h"

// A block world whose chunk renderers are recording stand-ins, with a small block set:
// "Stone" (opaque cube), "Lamp" (opaque cube of light 15), "Glow2" (opaque cube of light 2),
// "Leaves" (cube of a see-through atlas), "Water" (fluid, see-through), "Grass" (cross,
// see-through). The renderer factory in use before is back when the world goes.
class RecordingWorld : public BlockWorld {
  public:
    RecordingWorld();
    ~RecordingWorld();

    RecordingRenderer* Renderer(const Vector3i& chunkPos) const;
    // Gives every existing chunk a renderer with both flags clear.
    void MakeRenderersAndClear();
    // Positions of the chunks whose renderer has the flag set, in x, y, z order of the store.
    std::vector<Vector3i> Flagged(bool lightFlag) const;

  private:
    ChunkRendererBase::Factory previousFactory_;
};

// Gtest prints of the world's value types.
inline void PrintTo(const Vector3i& v, std::ostream* os) {
    *os << v.ToString();
}
