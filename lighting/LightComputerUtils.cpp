#include "lighting/LightComputerUtils.h"

#include "world/Map.h"

void LightComputerUtils::SetLightDirty(Map& map, const Vector3i& pos) {
    const Vector3i c = Chunk::ToChunkPosition(pos);
    const Vector3i l = Chunk::ToLocalPosition(pos);
    SetChunkLightDirty(map, c);
    if (l.x == 0) SetChunkLightDirty(map, c - Vector3i::right);
    if (l.y == 0) SetChunkLightDirty(map, c - Vector3i::up);
    if (l.z == 0) SetChunkLightDirty(map, c - Vector3i::forward);
    if (l.x == Chunk::SIZE_X - 1) SetChunkLightDirty(map, c + Vector3i::right);
    if (l.y == Chunk::SIZE_Y - 1) SetChunkLightDirty(map, c + Vector3i::up);
    if (l.z == Chunk::SIZE_Z - 1) SetChunkLightDirty(map, c + Vector3i::forward);
}

void LightComputerUtils::SetChunkLightDirty(Map& map, const Vector3i& chunkPos) {
    if (const Chunk* chunk = map.GetChunk(chunkPos))
        if (ChunkRendererBase* renderer = chunk->GetChunkRenderer()) renderer->SetLightDirty();
}
