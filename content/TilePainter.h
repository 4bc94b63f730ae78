#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/TileCanvas.h"

// The game's own pixel art: each named tile is drawn by code from deterministic, tileable noise,
// so the same name always gives the same 16 x 16 picture and a tile's edges meet its copy on the
// next block without a seam.
class TilePainter {
  public:
    // True when a drawing of that name exists.
    static bool Has(std::string_view name);
    // Draws the tile; false (and nothing drawn) for an unknown name.
    static bool Paint(std::string_view name, TileCanvas& canvas);
    static std::vector<std::string> Names();
};
