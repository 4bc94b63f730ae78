#include "meshing/CactusBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/MeshingWorld.h"
#include "world/Chunk.h"

namespace {

MeshBuilder BuildCactus(MeshingWorld& world, const Vector3i& pos, bool onlyLight = false) {
    MeshBuilder mesh;
    CactusBuilder::Build(Chunk::ToLocalPosition(pos), pos, *world.map, mesh, onlyLight);
    return mesh;
}

size_t CountNormal(const MeshBuilder& mesh, const glm::vec3& n) {
    return static_cast<size_t>(std::count(mesh.normals.begin(), mesh.normals.end(), n)) / 4;
}

TEST(CactusBuilder, StackedCactiJoinAndKeepTheirSidesBesideCubes) {
    MeshingWorld world;
    const Vector3i lower(3, 3, 3), upper(3, 4, 3);
    world.Put(world.cactus, lower);
    world.Put(world.cactus, upper);
    world.Put(world.stone, {4, 3, 3});
    world.Put(world.stone, {3, 4, 4});

    const MeshBuilder a = BuildCactus(world, lower);
    const MeshBuilder b = BuildCactus(world, upper);
    EXPECT_EQ(a.vertices.size(), 5u * 4);
    EXPECT_EQ(CountNormal(a, {0, 1, 0}), 0u);
    EXPECT_EQ(CountNormal(a, {0, -1, 0}), 1u);
    EXPECT_EQ(b.vertices.size(), 5u * 4);
    EXPECT_EQ(CountNormal(b, {0, -1, 0}), 0u);
    EXPECT_EQ(CountNormal(b, {0, 1, 0}), 1u);
    EXPECT_EQ(BuildCactus(world, lower, true).colors.size(), a.vertices.size());

    // The side walls are set in by a sixteenth; the top and bottom span the whole cell.
    const glm::vec3 local(3, 3, 3);
    EXPECT_EQ(a.vertices[0], local + glm::vec3(-0.5f, -0.5f, 0.4375f));  // Front, vertex 0
    EXPECT_EQ(a.vertices[8], local + glm::vec3(0.4375f, -0.5f, 0.5f));   // Right, vertex 0
    EXPECT_EQ(a.uv[0],
              glm::vec2(world.cactus->side.x + world.cactus->side.width, world.cactus->side.y));
    const size_t bottom = 16;  // Front, Back, Right, Left, then Bottom
    EXPECT_EQ(a.uv[bottom + 3], glm::vec2(world.cactus->slice.x, world.cactus->slice.y));
}

TEST(CactusBuilder, TopIsHiddenOnlyByOpaqueCubesAndCacti) {
    struct Case {
        const char* above;  // nullptr: empty
        bool topDrawn;
    };
    const Case cases[] = {{nullptr, true},   {"Stone", false}, {"Glass", true},
                          {"Cactus", false}, {"Plant", true},  {"Water", true}};
    for (const Case& c : cases) {
        MeshingWorld world;
        world.Put(world.cactus, {3, 3, 3});
        if (c.above) world.Put(world.blockSet->GetBlock(c.above), {3, 4, 3});
        EXPECT_EQ(CountNormal(BuildCactus(world, {3, 3, 3}), {0, 1, 0}), c.topDrawn ? 1u : 0u)
            << (c.above ? c.above : "empty");
    }
}

TEST(CactusBuilder, VerticesAverageTheSameCellsAsTheCube) {
    MeshingWorld world;
    world.Put(world.cactus, {3, 3, 3});
    for (int i = 0; i < 27; ++i)
        world.Light({2 + i % 3, 2 + (i / 3) % 3, 2 + i / 9}, 1 + i % 15, 1 + (i * 7) % 15);
    for (CubeFace face : CubeBuilder::faces)
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(
                CactusBuilder::GetVertexColor(*world.map, {3, 3, 3},
                                              CactusBuilder::vertices[static_cast<int>(face)][v],
                                              face),
                CubeBuilder::GetVertexColor(
                    *world.map, {3, 3, 3}, CubeBuilder::vertices[static_cast<int>(face)][v], face));
}

}  // namespace
