#include "content/BlockSetFile.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/render/Material.h"
#include "world/BlockSet.h"

using nlohmann::json;

namespace {

// Collects the first problem; every check below returns false once one is recorded.
class Checker {
  public:
    explicit Checker(std::string file) : file_(std::move(file)) {}
    bool Fail(const std::string& entry, const std::string& problem) {
        error = file_ + ": " + entry + ": " + problem;
        return false;
    }
    std::string error;

  private:
    std::string file_;
};

// A name in quotes as JSON writes it: a newline or a control character in a name from the file
// stays escaped, so the message remains one line.
std::string Quoted(const std::string& s) {
    return json(s).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Entry(const char* what, size_t index, const json& item) {
    std::string e = std::string(what) + " " + std::to_string(index);
    if (item.is_object() && item.contains("name") && item["name"].is_string())
        e += " " + Quoted(item["name"].get<std::string>());
    return e;
}

bool ReadInt(const json& item, const char* key, int& out, bool required, Checker& check,
             const std::string& entry) {
    if (!item.contains(key))
        return required ? check.Fail(entry, "\"" + std::string(key) + "\" is missing") : true;
    const json& v = item[key];
    if (!v.is_number_integer())
        return check.Fail(entry, "\"" + std::string(key) + "\" must be a whole number");
    const auto n = v.get<int64_t>();
    if (n < -(1 << 30) || n > (1 << 30))
        return check.Fail(entry, "\"" + std::string(key) + "\" is out of range");
    out = static_cast<int>(n);
    return true;
}

// A misspelt key would otherwise be ignored and its value lost without a word.
bool OnlyKnownKeys(const json& item, std::initializer_list<const char*> known, Checker& check,
                   const std::string& entry) {
    for (auto it = item.begin(); it != item.end(); ++it) {
        bool found = false;
        for (const char* k : known) found = found || it.key() == k;
        if (!found) return check.Fail(entry, "unknown key " + Quoted(it.key()));
    }
    return true;
}

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool ParseAtlas(const json& item, size_t index, const std::string& baseDir,
                BlockSetFile::AtlasEntry& atlas, Checker& check) {
    const std::string entry = Entry("atlas", index, item);
    if (!item.is_object()) return check.Fail(entry, "must be an object");
    if (!OnlyKnownKeys(item, {"name", "columns", "rows", "alpha", "shader", "tiles"}, check, entry))
        return false;
    if (!item.contains("name") || !item["name"].is_string())
        return check.Fail(entry, "\"name\" must be a text");
    atlas.name = item["name"].get<std::string>();
    if (!ReadInt(item, "columns", atlas.columns, true, check, entry) ||
        !ReadInt(item, "rows", atlas.rows, true, check, entry))
        return false;
    if (atlas.columns < 1 || atlas.rows < 1 || atlas.columns > 64 || atlas.rows > 64)
        return check.Fail(entry, "\"columns\" and \"rows\" must be 1 to 64");
    if (!item.contains("alpha") || !item["alpha"].is_boolean())
        return check.Fail(entry, "\"alpha\" must be true or false");
    atlas.alpha = item["alpha"].get<bool>();
    atlas.shader = "Chunk";
    if (item.contains("shader")) {
        if (!item["shader"].is_string()) return check.Fail(entry, "\"shader\" must be a text");
        atlas.shader = item["shader"].get<std::string>();
        // The renderer picks its program by this name; an unknown one draws the terrain dark.
        static const char* kShaders[] = {"Chunk", "ChunkCutout", "ChunkTransparent"};
        if (std::none_of(std::begin(kShaders), std::end(kShaders),
                         [&](const char* n) { return atlas.shader == n; }))
            return check.Fail(entry, "\"shader\": unknown shader " + Quoted(atlas.shader) +
                                         " (Chunk, ChunkCutout or ChunkTransparent)");
    }
    if (!item.contains("tiles") || !item["tiles"].is_array() || item["tiles"].empty())
        return check.Fail(entry, "\"tiles\" must be a list of tile names");
    std::set<std::string> seen;
    for (const json& t : item["tiles"]) {
        AtlasPainter::Tile tile;
        if (t.is_string()) {
            tile.name = t.get<std::string>();
        } else if (t.is_object() && t.size() == 2 && t.contains("name") && t["name"].is_string() &&
                   t.contains("file") && t["file"].is_string()) {
            tile.name = t["name"].get<std::string>();
            const std::string file = t["file"].get<std::string>();
            tile.file = (!file.empty() && file[0] == '/') ? file : baseDir + file;
        } else {
            return check.Fail(entry, "a tile must be a name or {\"name\", \"file\"}");
        }
        if (!seen.insert(tile.name).second)
            return check.Fail(entry, "tile " + Quoted(tile.name) + " is listed twice");
        atlas.tiles.push_back(std::move(tile));
    }
    if (atlas.tiles.size() > static_cast<size_t>(atlas.columns) * atlas.rows)
        return check.Fail(entry,
                          std::to_string(atlas.tiles.size()) + " tiles do not fit a grid of " +
                              std::to_string(atlas.columns) + " x " + std::to_string(atlas.rows));
    return true;
}

// The face fields each kind takes; a Cube also accepts "all" and "side" as shorthands.
const std::vector<std::string>& FaceFields(BlockKind kind) {
    static const std::vector<std::string> cube = {"forward", "back", "right", "left", "up", "down"};
    static const std::vector<std::string> single = {"face"};
    static const std::vector<std::string> cactus = {"side", "slice"};
    switch (kind) {
        case BlockKind::Cube:
            return cube;
        case BlockKind::Cactus:
            return cactus;
        default:
            return single;
    }
}

bool ParseBlock(const json& item, size_t index,
                const std::vector<BlockSetFile::AtlasEntry>& atlases,
                BlockSetFile::BlockEntry& block, Checker& check) {
    const std::string entry = Entry("block", index, item);
    if (!item.is_object()) return check.Fail(entry, "must be an object");
    if (!OnlyKnownKeys(item, {"name", "kind", "atlas", "faces", "light"}, check, entry))
        return false;
    if (!item.contains("name") || !item["name"].is_string() ||
        item["name"].get<std::string>().empty())
        return check.Fail(entry, "\"name\" must be a non-empty text");
    block.name = item["name"].get<std::string>();

    if (!item.contains("kind") || !item["kind"].is_string())
        return check.Fail(entry, "\"kind\" must be one of Cube, Cross, Cactus, Fluid");
    static const std::map<std::string, BlockKind> kinds = {{"Cube", BlockKind::Cube},
                                                           {"Cross", BlockKind::Cross},
                                                           {"Cactus", BlockKind::Cactus},
                                                           {"Fluid", BlockKind::Fluid}};
    const std::string kindName = item["kind"].get<std::string>();
    auto kind = kinds.find(kindName);
    if (kind == kinds.end())
        return check.Fail(entry,
                          "unknown kind " + Quoted(kindName) + " (Cube, Cross, Cactus or Fluid)");
    block.kind = kind->second;

    if (!ReadInt(item, "atlas", block.atlas, true, check, entry)) return false;
    if (block.atlas < 0 || block.atlas >= static_cast<int>(atlases.size()))
        return check.Fail(entry, "atlas index " + std::to_string(block.atlas) +
                                     " is out of range (" + std::to_string(atlases.size()) +
                                     " atlases)");
    if (!ReadInt(item, "light", block.light, false, check, entry)) return false;
    if (block.light < 0 || block.light > 15) return check.Fail(entry, "\"light\" must be 0 to 15");

    const BlockSetFile::AtlasEntry& atlas = atlases[block.atlas];
    auto tileIndex = [&](const json& v, const std::string& field, int& out) {
        if (!v.is_string())
            return check.Fail(entry, "face " + Quoted(field) + " must be a tile name");
        const std::string name = v.get<std::string>();
        for (size_t i = 0; i < atlas.tiles.size(); ++i)
            if (atlas.tiles[i].name == name) {
                out = static_cast<int>(i);
                return true;
            }
        return check.Fail(entry, "face " + Quoted(field) + ": atlas " + Quoted(atlas.name) +
                                     " has no tile " + Quoted(name));
    };
    if (!item.contains("faces") || !item["faces"].is_object())
        return check.Fail(entry, "\"faces\" must be an object of face tiles");
    const json& faces = item["faces"];
    const auto& fields = FaceFields(block.kind);
    const bool cube = block.kind == BlockKind::Cube;
    for (auto it = faces.begin(); it != faces.end(); ++it) {
        const std::string& key = it.key();
        const bool known = std::find(fields.begin(), fields.end(), key) != fields.end() ||
                           (cube && (key == "all" || key == "side"));
        if (!known) return check.Fail(entry, "a " + kindName + " has no face " + Quoted(key));
    }
    // Shorthands first, so a named face overrides them.
    for (const char* shorthand : {"all", "side"}) {
        if (!cube || !faces.contains(shorthand)) continue;
        int t = 0;
        if (!tileIndex(faces[shorthand], shorthand, t)) return false;
        for (const std::string& f : fields)
            if (std::string(shorthand) == "all" || (f != "up" && f != "down")) block.faces[f] = t;
    }
    for (const std::string& f : fields) {
        if (faces.contains(f)) {
            if (!tileIndex(faces[f], f, block.faces[f])) return false;
        } else if (!block.faces.count(f)) {
            return check.Fail(entry, "face " + Quoted(f) + " is not given");
        }
    }
    return true;
}

}  // namespace

std::optional<BlockSetFile> BlockSetFile::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": the block set file cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

std::optional<BlockSetFile> BlockSetFile::Parse(const std::string& text, const std::string& path,
                                                std::string& error) {
    Checker check(path);
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        // The JSON reader reports by exception; it stops here as a message.
        error = path + ": file: damaged, not valid JSON near byte " + std::to_string(e.byte);
        return std::nullopt;
    } catch (const json::exception&) {
        // A number too large for any type is reported as out of range, not as a parse error.
        error = path + ": file: damaged, holds a number too large to read";
        return std::nullopt;
    }
    auto fail = [&](const std::string& entry, const std::string& problem) {
        check.Fail(entry, problem);
        error = check.error;
        return std::nullopt;
    };
    if (!doc.is_object())
        return fail("file", "must hold an object with \"atlases\" and \"blocks\"");
    if (!OnlyKnownKeys(doc, {"atlases", "blocks"}, check, "file")) {
        error = check.error;
        return std::nullopt;
    }
    if (!doc.contains("atlases") || !doc["atlases"].is_array() || doc["atlases"].empty())
        return fail("\"atlases\"", "must be a non-empty list");
    if (!doc.contains("blocks") || !doc["blocks"].is_array() || doc["blocks"].empty())
        return fail("\"blocks\"", "must be a non-empty list");

    BlockSetFile file;
    const std::string baseDir = DirectoryOf(path);
    for (size_t i = 0; i < doc["atlases"].size(); ++i) {
        AtlasEntry atlas;
        if (!ParseAtlas(doc["atlases"][i], i, baseDir, atlas, check)) {
            error = check.error;
            return std::nullopt;
        }
        file.atlases.push_back(std::move(atlas));
    }
    std::set<std::string> blockNames;
    for (size_t i = 0; i < doc["blocks"].size(); ++i) {
        BlockEntry block;
        if (!ParseBlock(doc["blocks"][i], i, file.atlases, block, check)) {
            error = check.error;
            return std::nullopt;
        }
        // Blocks are looked up by name: a second one of the same name would never be found.
        if (!blockNames.insert(block.name).second)
            return fail(Entry("block", i, doc["blocks"][i]),
                        "\"name\": " + Quoted(block.name) + " is used by an earlier block");
        file.blocks.push_back(std::move(block));
    }
    for (const char* name : REQUIRED) {
        auto it = std::find_if(file.blocks.begin(), file.blocks.end(),
                               [&](const BlockEntry& b) { return b.name == name; });
        if (it == file.blocks.end()) return fail("\"blocks\"", "no block is named " + Quoted(name));
        if (std::string(name) == "Water" && it->kind != BlockKind::Fluid)
            return fail(
                Entry("block", it - file.blocks.begin(), doc["blocks"][it - file.blocks.begin()]),
                "\"Water\" must be a Fluid");
    }
    for (size_t i = 0; i < file.atlases.size(); ++i) {
        AtlasEntry& atlas = file.atlases[i];
        std::string why;
        atlas.texture =
            AtlasPainter::Paint(atlas.columns, atlas.rows, atlas.alpha, atlas.tiles, why);
        if (!atlas.texture) return fail(Entry("atlas", i, doc["atlases"][i]), why);
    }
    return file;
}

Rect BlockSetFile::TileRect(const AtlasEntry& atlas, int index) {
    const float w = 1.0f / static_cast<float>(atlas.columns);
    const float h = 1.0f / static_cast<float>(atlas.rows);
    return Rect{static_cast<float>(index % atlas.columns) * w,
                static_cast<float>(index / atlas.columns) * h, w, h};
}

void BlockSetFile::Fill(BlockSet& set) const {
    std::vector<std::shared_ptr<Atlas>> made;
    for (const AtlasEntry& entry : atlases) {
        auto atlas = std::make_shared<Atlas>(entry.name, entry.columns, entry.rows, entry.alpha);
        auto material = std::make_shared<engine::Material>(entry.shader);
        material->name = entry.name;
        material->mainTexture = entry.texture;
        atlas->SetMaterial(std::move(material));
        made.push_back(atlas);
        set.AddAtlas(atlas);
    }
    for (const BlockEntry& entry : blocks) {
        const AtlasEntry& a = atlases[entry.atlas];
        auto face = [&](const char* field) { return TileRect(a, entry.faces.at(field)); };
        std::shared_ptr<Block> block;
        switch (entry.kind) {
            case BlockKind::Cube: {
                auto cube = std::make_shared<Cube>(entry.name);
                cube->forward = face("forward");
                cube->back = face("back");
                cube->right = face("right");
                cube->left = face("left");
                cube->up = face("up");
                cube->down = face("down");
                block = cube;
                break;
            }
            case BlockKind::Cross: {
                auto cross = std::make_shared<Cross>(entry.name);
                cross->SetFace(face("face"));
                block = cross;
                break;
            }
            case BlockKind::Cactus: {
                auto cactus = std::make_shared<Cactus>(entry.name);
                cactus->side = face("side");
                cactus->slice = face("slice");
                block = cactus;
                break;
            }
            case BlockKind::Fluid: {
                auto fluid = std::make_shared<Fluid>(entry.name);
                fluid->face = face("face");
                block = fluid;
                break;
            }
        }
        block->SetAtlas(made[entry.atlas]);
        block->SetLight(entry.light);
        set.Add(std::move(block));
    }
    set.InitBlocks();
}
