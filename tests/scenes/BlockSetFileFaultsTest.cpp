#include <gtest/gtest.h>

#include <string>

#include "content/BlockSetFile.h"

namespace {

const char* kSmall = R"({
  "atlases": [
    {"name": "A", "columns": 2, "rows": 2, "alpha": false, "shader": "Chunk", "tiles": ["dirt", "stone"]},
    {"name": "W", "columns": 1, "rows": 1, "alpha": true, "tiles": ["water"]}
  ],
  "blocks": [
    {"name": "Water", "kind": "Fluid", "atlas": 1, "faces": {"face": "water"}},
    {"name": "Grass", "kind": "Cube", "atlas": 0, "faces": {"all": "dirt"}},
    {"name": "Dirt", "kind": "Cube", "atlas": 0, "faces": {"all": "dirt"}},
    {"name": "Sand", "kind": "Cube", "atlas": 0, "faces": {"all": "dirt"}},
    {"name": "Stone", "kind": "Cube", "atlas": 0, "faces": {"all": "stone"}, "light": 3},
    {"name": "Wood", "kind": "Cube", "atlas": 0, "faces": {"all": "stone"}},
    {"name": "Leaves", "kind": "Cross", "atlas": 0, "faces": {"face": "stone"}}
  ]
})";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Faults that used to pass the check: the terrain then rendered dark, a lamp gave no light, or
// a block could never be found by its name.
TEST(BlockSetFileFaults, DamageThatOncePassedIsNamed) {
    std::string error;
    ASSERT_TRUE(BlockSetFile::Parse(kSmall, "/d/b.json", error)) << error;
    const std::string m = kSmall;
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {Replace(m, "\"shader\": \"Chunk\"", "\"shader\": \"Nope\""),
         "atlas 0 \"A\": \"shader\": unknown shader \"Nope\" (Chunk, ChunkCutout or "
         "ChunkTransparent)"},
        {Replace(m, "\"light\": 3", "\"lihgt\": 3"), "block 4 \"Stone\": unknown key \"lihgt\""},
        {Replace(m, "\"alpha\": true,", "\"alpha\": true, \"colums\": 2,"),
         "atlas 1 \"W\": unknown key \"colums\""},
        {Replace(m, "\"blocks\": [", "\"block\": [], \"blocks\": ["),
         "file: unknown key \"block\""},
        {Replace(m, "\"name\": \"Sand\"", "\"name\": \"Sa\\nnd\", \"nmae\": 1"),
         "block 3 \"Sa\\nnd\": unknown key \"nmae\""},  // found by fuzzing: a two-line message
        {Replace(m, "\"name\": \"Wood\"", "\"name\": \"Dirt\""),
         "block 5 \"Dirt\": \"name\": \"Dirt\" is used by an earlier block"},
        {Replace(m, "\"light\": 3", "\"light\": 99999999999E999999"),  // crashed: fuzzing
         "file: damaged, holds a number too large to read"},
        {Replace(m, "[\"water\"]", "[{\"name\": \"water\", \"file\": \"w.png\", \"flie\": 1}]"),
         "atlas 1 \"W\": a tile must be a name or {\"name\", \"file\"}"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(BlockSetFile::Parse(c.text, "/d/b.json", error)) << c.expected;
        EXPECT_EQ(error, "/d/b.json: " + c.expected);
    }
}

TEST(BlockSetFileFaults, EachRequiredBlockMissingInTurnIsNamed) {
    for (const char* name : BlockSetFile::REQUIRED) {
        const std::string text =
            Replace(kSmall, std::string("\"name\": \"") + name + "\"", "\"name\": \"Other\"");
        std::string error;
        EXPECT_FALSE(BlockSetFile::Parse(text, "/d/b.json", error)) << name;
        EXPECT_EQ(error, std::string("/d/b.json: \"blocks\": no block is named \"") + name + "\"");
    }
}

}  // namespace
