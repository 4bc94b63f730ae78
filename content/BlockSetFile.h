#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AtlasPainter.h"
#include "platform/render/Texture.h"
#include "world/Block.h"

class BlockSet;

// The block set as a data file: atlases (tile grid, alpha flag, the tiles of the picture) and
// blocks (kind, name, atlas index, face tiles, emitted light). Loading checks everything the world
// relies on and paints the atlas pictures; a problem gives one message naming the file, the entry
// and what is wrong, and no block set.
class BlockSetFile {
  public:
    // Blocks the generators look up by name; "Water" must also be a fluid.
    static constexpr std::array<const char*, 7> REQUIRED = {"Water", "Grass", "Dirt",  "Sand",
                                                            "Stone", "Wood",  "Leaves"};

    struct AtlasEntry {
        std::string name;
        int columns = 1;
        int rows = 1;
        bool alpha = false;
        std::string shader;
        std::vector<AtlasPainter::Tile> tiles;
        std::shared_ptr<engine::Texture> texture;
    };
    struct BlockEntry {
        std::string name;
        BlockKind kind = BlockKind::Cube;
        int atlas = 0;
        int light = 0;
        // Face field ("forward" .. "down", "face", "side", "slice") -> tile index in the atlas.
        std::map<std::string, int> faces;
    };

    // Reads, checks and paints; none with `error` set on any problem.
    static std::optional<BlockSetFile> Load(const std::string& path, std::string& error);
    // The same for text already read; `path` names the file in messages and anchors tile files.
    static std::optional<BlockSetFile> Parse(const std::string& text, const std::string& path,
                                             std::string& error);

    // Fresh atlas and block objects in file order, the atlases with materials showing the
    // painted pictures (shared between fills). Initialises the blocks.
    void Fill(BlockSet& set) const;

    // The normalised rectangle of tile `index` of an atlas.
    static Rect TileRect(const AtlasEntry& atlas, int index);

    std::vector<AtlasEntry> atlases;
    std::vector<BlockEntry> blocks;
};
