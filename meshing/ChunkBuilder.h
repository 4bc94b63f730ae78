#pragma once

#include <memory>

#include "meshing/MeshBuilder.h"
#include "platform/render/Mesh.h"

class Chunk;

// Walks the cells of one chunk in a fixed order (x fastest, then y, then z), lets every block
// append itself to one shared builder and hands the result to a mesh resource. Because the order
// is fixed, a colours-only walk writes its colours in the order of the full build's vertices.
// Not re-entrant: every build goes through the one builder below.
class ChunkBuilder {
  public:
    // The one builder behind every build; cleared, not reallocated, between chunks.
    static inline MeshBuilder meshData;

    // Full build into `mesh` (made when none). With nothing to draw, empties `mesh` and returns
    // none.
    static std::shared_ptr<engine::Mesh> BuildChunk(std::shared_ptr<engine::Mesh> mesh,
                                                    const Chunk& chunk);
    // Rewrites only the colours of `mesh`. Left untouched when the walk yields a different number
    // of colours than the mesh has vertices (the chunk's faces changed since its last full build).
    static void BuildChunkLighting(engine::Mesh* mesh, const Chunk& chunk);
    // Fills meshData from the chunk; cells at world y below 1 are never drawn.
    static void Build(const Chunk& chunk, bool onlyLight);
};
