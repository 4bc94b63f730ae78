#pragma once

#include "world/BlockData.h"
#include "world/Vector3i.h"

class Map;

// Helpers shared by every light flood fill.
class LightComputerUtils {
public:
    // Light lost when light leaves a cell holding `block`: 1 for an empty cell, 2 otherwise.
    static int GetLightStep(const BlockData& block) { return block.IsEmpty() ? 1 : 2; }

    // Marks the chunk of world cell pos light-dirty, then the face-neighbour chunks across the
    // borders the cell touches (minus sides x, y, z, then plus sides x, y, z).
    static void SetLightDirty(Map& map, const Vector3i& pos);

private:
    // Sets lightDirty on the chunk's renderer when the chunk exists and has a live renderer.
    static void SetChunkLightDirty(Map& map, const Vector3i& chunkPos);
};
