#pragma once

#include <cstdint>
#include <vector>

#include "world/BlockData.h"
#include "world/Map.h"
#include "world/Vector3i.h"

// Helpers shared by every light flood fill.
class LightComputerUtils {
  public:
    // Light lost when light leaves a cell holding `block`: 1 for an empty cell, 2 otherwise.
    static int GetLightStep(const BlockData& block) { return block.IsEmpty() ? 1 : 2; }

    // Marks the chunk of world cell pos light-dirty, then the face-neighbour chunks across the
    // borders the cell touches (minus sides x, y, z, then plus sides x, y, z).
    static void SetLightDirty(Map& map, const Vector3i& pos);

    // The flood fill of both light fields (a LightMap or a SunLightMap), walking the list by index
    // while it grows: a cell below y = 0 is skipped; otherwise its light minus its step goes to
    // each empty or see-through neighbour that was darker, which is then appended, and stops where
    // it would fall below 2; non-empty neighbours are marked light-dirty. passesOn(p) can keep a
    // lit cell from spreading further. No visited set: a cell is appended again each time it
    // brightens.
    template <class Field, class PassesOn>
    static void Flood(Map& map, Field& field, std::vector<Vector3i>& list, PassesOn passesOn) {
        for (size_t i = 0; i < list.size(); ++i) {
            const Vector3i p = list[i];  // a copy: appending below may move the list
            if (p.y < 0) continue;
            const int light = field.GetLight(p) - GetLightStep(map.GetBlock(p));
            if (light < 2 || !passesOn(p)) continue;
            for (const Vector3i& d : Vector3i::directions) {
                const Vector3i n = p + d;
                const BlockData nb = map.GetBlock(n);
                if (nb.IsAlpha() && field.SetMaxLight(static_cast<uint8_t>(light), n))
                    list.push_back(n);
                if (!nb.IsEmpty()) SetLightDirty(map, n);
            }
        }
    }
    // The passesOn of a flood in which every lit cell spreads.
    struct Everywhere {
        bool operator()(const Vector3i&) const { return true; }
    };

  private:
    // Sets lightDirty on the chunk's renderer when the chunk exists and has a live renderer.
    static void SetChunkLightDirty(Map& map, const Vector3i& chunkPos);
};
