#include "content/BlockSetFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/render/Material.h"
#include "platform/runtime/Engine.h"
#include "world/BlockSet.h"

namespace {

std::string DataFile() {
    const char* dir = std::getenv("BLOCKISLE_SOURCE_DIR");
    return std::string(dir ? dir : ".") + "/content/blocks.json";
}

// The smallest file the world accepts; each error case below breaks one thing in it.
const char* kMinimal = R"({
  "atlases": [
    {"name": "A", "columns": 2, "rows": 2, "alpha": false, "tiles": ["dirt", "stone", "grass_top"]},
    {"name": "W", "columns": 1, "rows": 1, "alpha": true, "tiles": ["water"]}
  ],
  "blocks": [
    {"name": "Water", "kind": "Fluid", "atlas": 1, "faces": {"face": "water"}},
    {"name": "Grass", "kind": "Cube", "atlas": 0, "faces": {"side": "dirt", "up": "grass_top", "down": "dirt"}},
    {"name": "Dirt", "kind": "Cube", "atlas": 0, "faces": {"all": "dirt"}},
    {"name": "Sand", "kind": "Cube", "atlas": 0, "faces": {"all": "dirt"}},
    {"name": "Stone", "kind": "Cube", "atlas": 0, "faces": {"all": "stone"}, "light": 3},
    {"name": "Wood", "kind": "Cactus", "atlas": 0, "faces": {"side": "dirt", "slice": "stone"}},
    {"name": "Leaves", "kind": "Cross", "atlas": 0, "faces": {"face": "stone"}}
  ]
})";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(BlockSetFile, TheGamesFileLoadsWithEveryKindAndTheRequiredBlocks) {
    std::string error;
    auto file = BlockSetFile::Load(DataFile(), error);
    ASSERT_TRUE(file) << error;

    engine::Engine engine(engine::Engine::Options{.seed = 1, .settingsPath = "/dev/null"});
    BlockSet* set = engine.scene().Create("Map")->AddComponent<BlockSet>();
    file->Fill(*set);
    EXPECT_GE(set->GetCount(), 19);
    for (const char* name : BlockSetFile::REQUIRED) EXPECT_NE(set->GetBlock(name), nullptr) << name;

    auto kindOf = [&](const char* name) { return set->GetBlock(name)->GetKind(); };
    EXPECT_EQ(kindOf("Water"), BlockKind::Fluid);
    EXPECT_EQ(kindOf("Cactus"), BlockKind::Cactus);
    EXPECT_EQ(kindOf("Tall Grass"), BlockKind::Cross);
    EXPECT_TRUE(set->GetBlock("Water")->IsAlpha());
    EXPECT_TRUE(set->GetBlock("Leaves")->IsAlpha());
    EXPECT_TRUE(set->GetBlock("Glass")->IsAlpha());
    EXPECT_FALSE(set->GetBlock("Stone")->IsAlpha());
    EXPECT_EQ(set->GetBlock("Lamp")->GetLight(), 15);
    EXPECT_GT(set->GetBlock("Glowshroom")->GetLight(), 0);
    // The drawing queue follows the material's shader name: opaque, alpha-tested, blended.
    auto shaderOf = [&](const char* name) {
        return set->GetBlock(name)->GetAtlas()->GetMaterial()->shader;
    };
    EXPECT_EQ(shaderOf("Stone"), "Chunk");
    EXPECT_EQ(shaderOf("Leaves"), "ChunkCutout");
    EXPECT_EQ(shaderOf("Water"), "ChunkTransparent");

    // Every block points at a listed atlas whose material shows a picture of the atlas's grid.
    for (const auto& block : set->GetBlocks()) {
        ASSERT_GE(block->GetAtlasID(), 0) << block->GetName();
        const Atlas& atlas = *set->GetAtlases()[block->GetAtlasID()];
        ASSERT_TRUE(atlas.GetMaterial() && atlas.GetMaterial()->mainTexture) << atlas.GetName();
        EXPECT_EQ(atlas.GetMaterial()->mainTexture->width(), atlas.GetWidth() * 16);
        EXPECT_EQ(atlas.GetMaterial()->mainTexture->height(), atlas.GetHeight() * 16);
    }
}

TEST(BlockSetFile, FaceTilesBecomeNormalisedRectangles) {
    std::string error;
    auto file = BlockSetFile::Parse(kMinimal, "/data/mini.json", error);
    ASSERT_TRUE(file) << error;
    engine::Engine engine(engine::Engine::Options{.seed = 1, .settingsPath = "/dev/null"});
    BlockSet* set = engine.scene().Create("Map")->AddComponent<BlockSet>();
    file->Fill(*set);

    const auto& grass = static_cast<const Cube&>(*set->GetBlock("Grass"));
    EXPECT_EQ(grass.up, (Rect{0.0f, 0.5f, 0.5f, 0.5f}));  // tile 2: column 0, row 1
    EXPECT_EQ(grass.down, (Rect{0.0f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(grass.forward, grass.down);
    const auto& wood = static_cast<const Cactus&>(*set->GetBlock("Wood"));
    EXPECT_EQ(wood.slice, (Rect{0.5f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(static_cast<const Fluid&>(*set->GetBlock("Water")).face, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(set->GetBlock("Stone")->GetLight(), 3);
    EXPECT_EQ(set->GetBlock("Water")->GetAtlasID(), 1);
}

TEST(BlockSetFile, AlphaOnlyWhereTheAtlasSaysSo) {
    std::string error;
    auto file = BlockSetFile::Load(DataFile(), error);
    ASSERT_TRUE(file) << error;
    auto transparentTexels = [](const engine::Texture& t) {
        int n = 0;
        for (size_t i = 3; i < t.pixels().size(); i += 4) n += t.pixels()[i] < 255;
        return n;
    };
    for (const auto& atlas : file->atlases) {
        if (atlas.alpha)
            EXPECT_GT(transparentTexels(*atlas.texture), 0) << atlas.name;
        else
            EXPECT_EQ(transparentTexels(*atlas.texture), 0) << atlas.name;
    }
    // Painting is deterministic: a second load gives the same pictures.
    auto again = BlockSetFile::Load(DataFile(), error);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->atlases[0].texture->pixels(), file->atlases[0].texture->pixels());
}

TEST(BlockSetFile, ProblemsGiveOneMessageNamingFileEntryAndProblem) {
    struct Case {
        std::string text;
        std::string expected;  // the whole message after the file name
    };
    const std::string m = kMinimal;
    const Case cases[] = {
        {"{\"atlases\": [", "file: damaged, not valid JSON near byte 14"},
        {"[1, 2]", "file: must hold an object with \"atlases\" and \"blocks\""},
        {Replace(m, "\"kind\": \"Cube\", \"atlas\": 0, \"faces\": {\"all\": \"dirt\"}",
                 "\"kind\": \"Slab\", \"atlas\": 0, \"faces\": {\"all\": \"dirt\"}"),
         "block 2 \"Dirt\": unknown kind \"Slab\" (Cube, Cross, Cactus or Fluid)"},
        {Replace(m, "\"atlas\": 0, \"faces\": {\"all\": \"stone\"}",
                 "\"atlas\": 2, \"faces\": {\"all\": \"stone\"}"),
         "block 4 \"Stone\": atlas index 2 is out of range (2 atlases)"},
        {Replace(m, "\"atlas\": 1, \"faces\"", "\"atlas\": -1, \"faces\""),
         "block 0 \"Water\": atlas index -1 is out of range (2 atlases)"},
        {Replace(m, "\"Sand\"", "\"Sandstone\""), "\"blocks\": no block is named \"Sand\""},
        {Replace(m, "\"name\": \"Water\", \"kind\": \"Fluid\"",
                 "\"name\": \"Water\", \"kind\": \"Cube\""),
         "block 0 \"Water\": a Cube has no face \"face\""},
        {Replace(m, "{\"face\": \"water\"}", "{\"face\": \"lava\"}"),
         "block 0 \"Water\": face \"face\": atlas \"W\" has no tile \"lava\""},
        {Replace(m, "\"up\": \"grass_top\", ", ""), "block 1 \"Grass\": face \"up\" is not given"},
        {Replace(m, "\"light\": 3", "\"light\": 16"),
         "block 4 \"Stone\": \"light\" must be 0 to 15"},
        {Replace(m, "\"columns\": 2, \"rows\": 2", "\"columns\": 1, \"rows\": 2"),
         "atlas 0 \"A\": 3 tiles do not fit a grid of 1 x 2"},
        {Replace(m, "\"grass_top\"]", "\"grass_top\", \"marble\"]"),
         "atlas 0 \"A\": tile \"marble\" has no drawing and no picture file"},
        {Replace(m, "\"tiles\": [\"water\"]",
                 "\"tiles\": [{\"name\": \"water\", \"file\": \"none.png\"}]"),
         "atlas 1 \"W\": tile \"water\": cannot read picture \"/data/none.png\""},
        {Replace(m, "\"alpha\": true", "\"alpha\": 1"),
         "atlas 1 \"W\": \"alpha\" must be true or false"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(BlockSetFile::Parse(c.text, "/data/mini.json", error));
        EXPECT_EQ(error, "/data/mini.json: " + c.expected);
    }
    // A typo in a tile reference of the Water block is reported, as is a fluid water missing.
    std::string error;
    auto notFluid = Replace(
        m,
        "\"name\": \"Water\", \"kind\": \"Fluid\", \"atlas\": 1, \"faces\": {\"face\": \"water\"}",
        "\"name\": \"Water\", \"kind\": \"Cross\", \"atlas\": 1, \"faces\": {\"face\": \"water\"}");
    EXPECT_FALSE(BlockSetFile::Parse(notFluid, "f.json", error));
    EXPECT_EQ(error, "f.json: block 0 \"Water\": \"Water\" must be a Fluid");
    EXPECT_FALSE(BlockSetFile::Load("/nonexistent/blocks.json", error));
    EXPECT_EQ(error, "/nonexistent/blocks.json: the block set file cannot be read");
}

TEST(BlockSetFile, APictureFileReplacesADrawnTile) {
    // A 16 x 16 picture written by the painter's own PNG writer, then used as a tile.
    const auto dir =
        std::filesystem::temp_directory_path() / ("blockisle_tiles-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Texture red(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) red.SetPixel(x, y, 200, y * 10, 0, 255);
    ASSERT_TRUE(AtlasPainter::WritePng(red, (dir / "red.png").string()));

    std::string error;
    const std::string text = Replace(kMinimal, "\"tiles\": [\"water\"]",
                                     "\"tiles\": [{\"name\": \"water\", \"file\": \"red.png\"}]");
    auto file = BlockSetFile::Parse(text, (dir / "set.json").string(), error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->atlases[1].texture->pixels(), red.pixels());
}

}  // namespace
