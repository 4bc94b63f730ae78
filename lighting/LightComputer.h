#pragma once

#include <cstdint>
#include <vector>

#include "world/Vector3i.h"

class Map;

// Keeps the block light of the world consistent when one cell changes. Light spreads from
// emitting blocks through empty and see-through cells, losing 1 when it leaves an empty cell and 2
// when it leaves a block. Static work lists: not re-entrant.
class LightComputer {
  public:
    static constexpr uint8_t MIN_LIGHT = 1;
    static constexpr uint8_t MAX_LIGHT = 15;
    static constexpr uint8_t STEP_LIGHT = 1;

    // Repairs block light after the block at pos changed: removes the light that depended on the
    // cell when it was brighter than the new block emits, then floods from the new block.
    static void RecomputeLightAtPosition(Map& map, const Vector3i& pos);

  private:
    static void Scatter(Map& map, const Vector3i& pos);
    // Seeds the emitting cells the list holds when called, then floods from every cell of the list
    // (walked by index while it grows).
    static void Scatter(Map& map, std::vector<Vector3i>& list);
    static void RemoveLight(Map& map, const Vector3i& pos);
    static void RemoveLight(Map& map, std::vector<Vector3i>& list);

    // The flood-fill queue, reused: cleared at the start of each operation, never shrunk.
    static std::vector<Vector3i> list;
    // The relight sources gathered by a removal, then flooded from; kept apart from the queue.
    static std::vector<Vector3i> sources;
};
