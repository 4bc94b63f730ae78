#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

// Makes an atlas picture: a grid of 16 x 16 tiles, tile i at column i % columns and row
// i / columns (row 0 at texture v = 0). A tile is drawn by TilePainter from its name unless it
// names a picture file, which then replaces the drawing.
class AtlasPainter {
  public:
    static constexpr int TILE = 16;

    struct Tile {
        std::string name;
        std::string file;  // empty: drawn by code; otherwise a 16 x 16 picture (PNG, ...)
    };

    // The picture, or none with `error` saying which tile failed and why. Texels of an atlas
    // without alpha are all opaque; unused grid cells are transparent (alpha) or black.
    static std::shared_ptr<engine::Texture> Paint(int columns, int rows, bool alpha,
                                                  const std::vector<Tile>& tiles,
                                                  std::string& error);
    // Writes the picture as a PNG (top row first, as image viewers expect); false on failure.
    static bool WritePng(const engine::Texture& texture, const std::string& path);
};
