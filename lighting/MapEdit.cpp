#include "lighting/LightComputer.h"
#include "lighting/SunLightComputer.h"
#include "world/Map.h"

void Map::SetBlockAndRecompute(const BlockData& block, const Vector3i& pos) {
    SetBlock(block, pos);
    changes.Record(pos, block);
    const Vector3i chunk = Chunk::ToChunkPosition(pos);
    const Vector3i local = Chunk::ToLocalPosition(pos);
    SetDirty(chunk);
    if (local.x == 0) SetDirty(chunk - Vector3i::right);
    if (local.y == 0) SetDirty(chunk - Vector3i::up);
    if (local.z == 0) SetDirty(chunk - Vector3i::forward);
    if (local.x == Chunk::SIZE_X - 1) SetDirty(chunk + Vector3i::right);
    if (local.y == Chunk::SIZE_Y - 1) SetDirty(chunk + Vector3i::up);
    if (local.z == Chunk::SIZE_Z - 1) SetDirty(chunk + Vector3i::forward);
    SunLightComputer::RecomputeLightAtPosition(*this, pos);
    LightComputer::RecomputeLightAtPosition(*this, pos);
}
