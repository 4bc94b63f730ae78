#include "meshing/ChunkRenderer.h"

// The rebuilds are filled in together with the chunk builder; the frame step already serves the
// flags in their final order so callers can rely on it.

void ChunkRenderer::Awake() {}

void ChunkRenderer::Update() {
    if (dirty) {
        Build();
        dirty = false;
        lightDirty = false;
    } else if (lightDirty) {
        BuildLighting();
        lightDirty = false;
    }
}

void ChunkRenderer::Build() {}

void ChunkRenderer::BuildLighting() {}

ChunkRenderer* ChunkRenderer::CreateChunkRenderer(const Vector3i& /*pos*/, Map& /*map*/,
                                                  Chunk& /*chunk*/) {
    return nullptr;
}
