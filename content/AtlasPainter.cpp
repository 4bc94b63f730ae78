#include "content/AtlasPainter.h"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

#include "content/TileCanvas.h"
#include "content/TilePainter.h"

namespace {

bool LoadTileFile(const std::string& path, TileCanvas& canvas, std::string& error) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        error = "cannot read picture \"" + path + "\"";
        return false;
    }
    const bool fits = w == AtlasPainter::TILE && h == AtlasPainter::TILE;
    if (fits) {
        // Image files list their top row first; tiles are addressed with y up.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned char* p = data + ((h - 1 - y) * w + x) * 4;
                canvas.Set(x, y, glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f);
            }
    } else {
        error = "picture \"" + path + "\" is " + std::to_string(w) + " x " + std::to_string(h) +
                ", not 16 x 16";
    }
    stbi_image_free(data);
    return fits;
}

}  // namespace

std::shared_ptr<engine::Texture> AtlasPainter::Paint(int columns, int rows, bool alpha,
                                                     const std::vector<Tile>& tiles,
                                                     std::string& error) {
    if (columns < 1 || rows < 1 || tiles.size() > static_cast<size_t>(columns) * rows) {
        error = "the grid of " + std::to_string(columns) + " x " + std::to_string(rows) +
                " tiles cannot hold " + std::to_string(tiles.size());
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture>(columns * TILE, rows * TILE);
    for (size_t i = 0; i < tiles.size(); ++i) {
        TileCanvas canvas(*texture, static_cast<int>(i) % columns, static_cast<int>(i) / columns);
        const Tile& tile = tiles[i];
        if (!tile.file.empty()) {
            std::string why;
            if (!LoadTileFile(tile.file, canvas, why)) {
                error = "tile \"" + tile.name + "\": " + why;
                return nullptr;
            }
        } else if (!TilePainter::Paint(tile.name, canvas)) {
            error = "tile \"" + tile.name + "\" has no drawing and no picture file";
            return nullptr;
        }
    }
    if (!alpha) {
        auto& px = texture->pixels();
        for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    }
    texture->Apply();
    return texture;
}

bool AtlasPainter::WritePng(const engine::Texture& texture, const std::string& path) {
    const int w = texture.width(), h = texture.height();
    std::vector<unsigned char> flipped(texture.pixels().size());
    for (int y = 0; y < h; ++y)
        std::memcpy(&flipped[static_cast<size_t>(h - 1 - y) * w * 4],
                    &texture.pixels()[static_cast<size_t>(y) * w * 4], static_cast<size_t>(w) * 4);
    return stbi_write_png(path.c_str(), w, h, 4, flipped.data(), w * 4) != 0;
}
