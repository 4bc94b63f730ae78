#include "world/Chunk.h"

#include "platform/core/Log.h"
#include "world/Check.h"

ChunkRendererBase* Chunk::GetChunkRendererInstance() {
    if (!chunkRenderer) {
        if (!ChunkRendererBase::factory) {
            static bool reported = false;
            if (!reported)
                engine::Log::Write(
                    "world: no chunk renderer maker installed; chunks are not drawn");
            reported = true;
            return nullptr;
        }
        if (ChunkRendererBase* made = ChunkRendererBase::factory(position_, map_, *this))
            chunkRenderer = made->handle<ChunkRendererBase>();
    }
    return chunkRenderer.get();
}

bool Chunk::FixCoords(Vector3i& chunk, Vector3i& local) {
    bool changed = false;
    int* c[3] = {&chunk.x, &chunk.y, &chunk.z};
    int* l[3] = {&local.x, &local.y, &local.z};
    for (int a = 0; a < 3; ++a)
        if (*l[a] < 0) {
            *c[a] -= 1;
            *l[a] += SIZE_X;
            changed = true;
        }
    for (int a = 0; a < 3; ++a)
        if (*l[a] > SIZE_X - 1) {
            *c[a] += 1;
            *l[a] -= SIZE_X;
            changed = true;
        }
    return changed;
}

void Chunk::FailLocal(int x, int y, int z) {
    WorldIndexFailure("Chunk: local position " + Vector3i(x, y, z).ToString() + " outside 0..15");
}
