#include "meshing/ChunkBuilder.h"

#include <gtest/gtest.h>

#include "tests/support/MeshingWorld.h"
#include "world/Chunk.h"

namespace {

// A small scene in chunk (0, 0, 0) with every kind of block, transparent neighbours and uneven
// light, so the full and colours-only walks have something to disagree about.
void BuildMixedChunk(MeshingWorld& world) {
    for (int x = 2; x < 9; ++x)
        for (int z = 2; z < 9; ++z) world.Put(x == 5 ? world.glass : world.stone, {x, 3, z});
    world.Put(world.water, {3, 4, 3});
    world.Put(world.water, {4, 4, 3});
    world.Put(world.cactus, {6, 4, 6});
    world.Put(world.cactus, {6, 5, 6});
    world.Put(world.plant, {7, 4, 4});
    world.Put(world.dirt, {8, 4, 8}, BlockDirection::Z_MINUS);
    world.Put(world.stone, {15, 4, 15});  // faces towards two missing chunks
    for (int i = 0; i < 16 * 8 * 16; ++i)
        world.Light({i % 16, 1 + (i / 16) % 8, i / 128}, 1 + (i * 5) % 15, 1 + (i * 11) % 15);
}

const Chunk& ChunkAt(MeshingWorld& world, const Vector3i& pos) {
    return *world.map->GetChunk(pos);
}

TEST(ChunkBuilder, ColoursOnlyRewritesExactlyTheFullBuildsColours) {
    MeshingWorld world;
    BuildMixedChunk(world);
    const Chunk& chunk = ChunkAt(world, {0, 0, 0});
    std::shared_ptr<engine::Mesh> mesh = ChunkBuilder::BuildChunk(nullptr, chunk);
    ASSERT_NE(mesh, nullptr);
    const std::vector<glm::vec4> full = mesh->colors();
    ASSERT_EQ(static_cast<int>(full.size()), mesh->vertexCount());

    mesh->SetColors(std::vector<glm::vec4>(full.size(), glm::vec4(0)));
    const auto geometry = mesh->geometryVersion();
    const std::vector<glm::vec3> vertices = mesh->vertices();
    ChunkBuilder::BuildChunkLighting(mesh.get(), chunk);
    EXPECT_EQ(mesh->colors(), full);
    EXPECT_EQ(mesh->geometryVersion(), geometry);
    EXPECT_EQ(mesh->vertices(), vertices);
}

TEST(ChunkBuilder, WalkGivesWhatEachBlockBuildsOnItsOwn) {
    // The walk reads cells and light from a snapshot of the chunk and its border; block by block
    // outside a walk the builders read the map. Both must agree to the last bit, sun rays
    // included, also for a chunk at negative coordinates with neighbours on every side.
    MeshingWorld world;
    const Vector3i chunkPos(-1, 1, -2);
    const Vector3i base = Chunk::ToWorldPosition(chunkPos, Vector3i::zero);
    // Mostly stone, so cubes get buried, with every other kind mixed in at random.
    const Block* kinds[] = {world.stone,  world.stone, world.stone, world.stone,
                            world.stone,  world.dirt,  world.glass, world.water,
                            world.cactus, world.plant, nullptr,     world.marker};
    uint32_t random = 12345;
    for (int i = 0; i < 18 * 18 * 18; ++i) {
        random = random * 1103515245u + 12345u;
        const uint32_t r = random >> 8;
        const Vector3i p = base + Vector3i(i % 18 - 1, (i / 18) % 18 - 1, i / 324 - 1);
        world.Put(kinds[r % 12], p, static_cast<BlockDirection>((r / 12) % 4));
        world.Light(p, static_cast<uint8_t>(1 + (r / 48) % 15),
                    static_cast<uint8_t>((r / 720) % 16));
    }
    for (int x = -1; x < 17; x += 2)
        for (int z = -1; z < 17; z += 3)
            world.map->GetSunLightmap().SetSunHeight(base.y + (x * z) % 19, base.x + x, base.z + z);

    const Chunk& chunk = ChunkAt(world, chunkPos);
    ChunkBuilder::Build(chunk, false);
    const MeshBuilder walked = ChunkBuilder::meshData;
    ChunkBuilder::Build(chunk, true);
    const std::vector<glm::vec4> walkedLight = ChunkBuilder::meshData.colors;

    MeshBuilder alone;
    for (int z = 0; z < 16; ++z)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (const Block* b = chunk.GetBlock(x, y, z).GetBlock())
                    b->Build({x, y, z}, base + Vector3i(x, y, z), *world.map, alone, false);
    ASSERT_GT(alone.vertices.size(), 4000u);
    EXPECT_EQ(walked.vertices, alone.vertices);
    EXPECT_EQ(walked.normals, alone.normals);
    EXPECT_EQ(walked.uv, alone.uv);
    EXPECT_EQ(walked.colors, alone.colors);
    EXPECT_EQ(walkedLight, alone.colors);
    for (size_t k = 0; k < alone.indices.size(); ++k)
        EXPECT_EQ(walked.indices[k], alone.indices[k]) << k;
}

TEST(ChunkBuilder, ColoursOnlyLeavesAMeshWhoseFacesChanged) {
    MeshingWorld world;
    BuildMixedChunk(world);
    const Chunk& chunk = ChunkAt(world, {0, 0, 0});
    std::shared_ptr<engine::Mesh> mesh = ChunkBuilder::BuildChunk(nullptr, chunk);
    ASSERT_NE(mesh, nullptr);
    const std::vector<glm::vec4> before = mesh->colors();
    const auto version = mesh->colorVersion();

    world.Put(world.stone, {3, 7, 3});  // a new cube: more faces than the mesh has
    world.Light({3, 8, 3}, 15, 15);
    ChunkBuilder::BuildChunkLighting(mesh.get(), chunk);
    EXPECT_EQ(mesh->colors(), before);
    EXPECT_EQ(mesh->colorVersion(), version);

    ChunkBuilder::BuildChunkLighting(nullptr, chunk);  // no mesh: nothing to do
}

TEST(ChunkBuilder, NothingAboveTheBottomLayerGivesNoMesh) {
    MeshingWorld world;
    for (int x = 0; x < 16; ++x) world.Put(world.stone, {x, 0, 3});
    const Chunk& chunk = ChunkAt(world, {0, 0, 0});
    auto previous = std::make_shared<engine::Mesh>();
    previous->SetVertices(std::vector<glm::vec3>(4));
    EXPECT_EQ(ChunkBuilder::BuildChunk(previous, chunk), nullptr);
    EXPECT_EQ(previous->vertexCount(), 0);

    world.Put(world.stone, {4, 1, 3});
    auto mesh = ChunkBuilder::BuildChunk(nullptr, chunk);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), 5 * 4);  // its bottom face rests on the y = 0 layer
}

TEST(ChunkBuilder, SubMeshesStayForAtlasesMetBefore) {
    MeshingWorld world;
    world.Put(world.marker, {3, 3, 3});  // atlas 2
    world.Put(world.stone, {3, 3, 19});
    ASSERT_NE(ChunkBuilder::BuildChunk(nullptr, ChunkAt(world, {0, 0, 0})), nullptr);

    auto mesh = ChunkBuilder::BuildChunk(nullptr, ChunkAt(world, {0, 0, 1}));
    ASSERT_NE(mesh, nullptr);
    // The shared builder only grows: one sub-mesh more than the largest atlas id met so far.
    ASSERT_GE(mesh->subMeshCount(), 3);
    EXPECT_EQ(mesh->subMeshCount(), static_cast<int>(ChunkBuilder::meshData.indices.size()));
    EXPECT_EQ(mesh->GetTriangles(0).size(), 36u);
    for (int k = 1; k < mesh->subMeshCount(); ++k) EXPECT_TRUE(mesh->GetTriangles(k).empty()) << k;
}

TEST(ChunkBuilder, VerticesSitAtLocalCellsInWalkOrder) {
    MeshingWorld world;
    world.Put(world.plant, {16 + 2, 17, 32 + 5});
    world.Put(world.plant, {16 + 1, 17, 32 + 5});  // earlier in the walk: smaller x, same row
    world.Put(world.plant, {16 + 9, 16 + 0, 32 + 4});
    auto mesh = ChunkBuilder::BuildChunk(nullptr, ChunkAt(world, {1, 1, 2}));
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->vertexCount(), 24);
    EXPECT_EQ(mesh->vertices()[2], glm::vec3(9.5f, 0.5f, 4.5f));
    EXPECT_EQ(mesh->vertices()[8 + 2], glm::vec3(1.5f, 1.5f, 5.5f));
    EXPECT_EQ(mesh->vertices()[16 + 2], glm::vec3(2.5f, 1.5f, 5.5f));
}

}  // namespace
