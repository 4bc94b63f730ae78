#include "meshing/CubeBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/GeneratorWorld.h"
#include "tests/support/MeshingWorld.h"
#include "world/Chunk.h"

namespace {

MeshBuilder BuildCube(MeshingWorld& world, const Vector3i& pos, bool onlyLight = false) {
    MeshBuilder mesh;
    CubeBuilder::Build(Chunk::ToLocalPosition(pos), pos, *world.map, mesh, onlyLight);
    return mesh;
}

std::vector<glm::vec2> Corners(const Rect& r) {
    return {
        {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}, {r.x, r.y}};
}

std::vector<glm::vec2> FaceUV(const MeshBuilder& mesh, int quad) {
    return {mesh.uv.begin() + quad * 4, mesh.uv.begin() + quad * 4 + 4};
}

TEST(CubeBuilder, LoneCubeHasSixClockwiseFacesInOneColour) {
    MeshingWorld world;
    const Vector3i pos(21, 5, 3);  // local (5, 5, 3) of chunk (1, 0, 0)
    world.Put(world.stone, pos);
    world.LightBox({20, 4, 2}, {22, 6, 4}, 9, 12);

    const MeshBuilder mesh = BuildCube(world, pos);
    ASSERT_EQ(mesh.vertices.size(), 24u);
    EXPECT_EQ(mesh.normals.size(), 24u);
    EXPECT_EQ(mesh.uv.size(), 24u);
    ASSERT_EQ(mesh.colors.size(), 24u);
    ASSERT_EQ(mesh.indices.size(), 1u);
    const std::vector<int32_t>& tris = mesh.indices[0];
    ASSERT_EQ(tris.size(), 36u);

    const glm::vec4 expected(9 / 15.0f, 9 / 15.0f, 9 / 15.0f, 12 / 15.0f);
    for (const glm::vec4& c : mesh.colors) EXPECT_EQ(c, expected);

    // Faces in the order Front, Back, Right, Left, Top, Bottom, centred on the local cell.
    for (int f = 0; f < 6; ++f)
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(mesh.vertices[f * 4 + v], CubeBuilder::vertices[f][v] + glm::vec3(5, 5, 3));

    // Every triangle is clockwise seen from the side its normal points to, in the left-handed
    // frame: numerically the cross product of its edges points along the normal.
    for (size_t t = 0; t < tris.size(); t += 3) {
        const glm::vec3 a = mesh.vertices[tris[t]], b = mesh.vertices[tris[t + 1]],
                        c = mesh.vertices[tris[t + 2]];
        const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        EXPECT_EQ(n, mesh.normals[tris[t]]) << "triangle " << t / 3;
    }
}

TEST(CubeBuilder, BuriedCubeBuildsNothingInEitherMode) {
    MeshingWorld world;
    const Vector3i pos(8, 8, 8);
    world.Put(world.dirt, pos);
    for (const Vector3i& d : CubeBuilder::directions) world.Put(world.stone, pos + d);
    EXPECT_TRUE(BuildCube(world, pos).vertices.empty());
    EXPECT_TRUE(BuildCube(world, pos).indices.empty());
    EXPECT_TRUE(BuildCube(world, pos, true).colors.empty());
}

TEST(CubeBuilder, FaceTowardsAMissingChunkIsDrawnAndLitAtLevelOne) {
    MeshingWorld world;
    const Vector3i pos(0, 5, 0);  // chunk (-1, 0, 0) does not exist
    world.Put(world.stone, pos);
    for (int i = 0; i < 6; ++i)
        if (CubeBuilder::faces[i] != CubeFace::Left)
            world.Put(world.stone, pos + CubeBuilder::directions[i]);
    world.LightBox({0, 4, -1}, {1, 6, 1}, 15, 15);  // inside the existing chunk only

    const MeshBuilder mesh = BuildCube(world, pos);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.normals[0], glm::vec3(-1, 0, 0));
    // All four corners of a -x face average cells at x = -1 only, which read as level 1.
    for (const glm::vec4& c : mesh.colors) EXPECT_EQ(c, glm::vec4(1 / 15.0f));
}

TEST(CubeBuilder, NeighbourKindDecidesTheSharedFace) {
    struct Case {
        const char* self;
        const char* neighbour;  // at +x
        size_t faces;
    };
    const Case cases[] = {
        {"Glass", "Glass", 6}, {"Stone", "Glass", 6}, {"Glass", "Stone", 5},  {"Stone", "Stone", 5},
        {"Stone", "Water", 6}, {"Stone", "Plant", 6}, {"Stone", "Cactus", 6},
    };
    for (const Case& c : cases) {
        MeshingWorld world;
        world.Put(world.blockSet->GetBlock(c.self), {5, 5, 5});
        world.Put(world.blockSet->GetBlock(c.neighbour), {6, 5, 5});
        EXPECT_EQ(BuildCube(world, {5, 5, 5}).vertices.size(), c.faces * 4)
            << c.self << " beside " << c.neighbour;
        EXPECT_EQ(BuildCube(world, {5, 5, 5}, true).colors.size(), c.faces * 4)
            << c.self << " beside " << c.neighbour;
    }
}

TEST(CubeBuilder, TurnedCubeSwapsSideRectanglesOnly) {
    MeshingWorld world;
    world.Put(world.stone, {4, 4, 4}, BlockDirection::X_PLUS);
    const MeshBuilder mesh = BuildCube(world, {4, 4, 4});
    ASSERT_EQ(mesh.uv.size(), 24u);
    const Cube& s = *world.stone;
    EXPECT_EQ(FaceUV(mesh, 0), Corners(s.left));     // Front
    EXPECT_EQ(FaceUV(mesh, 1), Corners(s.right));    // Back
    EXPECT_EQ(FaceUV(mesh, 2), Corners(s.forward));  // Right
    EXPECT_EQ(FaceUV(mesh, 3), Corners(s.back));     // Left
    EXPECT_EQ(FaceUV(mesh, 4), Corners(s.up));       // Top
    EXPECT_EQ(FaceUV(mesh, 5), Corners(s.down));     // Bottom
}

TEST(CubeBuilder, VertexLeavesOutTheCornerCellOnlyBehindTwoOpaqueEdges) {
    const Vector3i pos(10, 20, 30);
    const Vector3i a(10, 21, 30), b(11, 21, 30), c(10, 21, 31), d(11, 21, 31);
    struct Case {
        const char* name;
        bool bOpaque, cOpaque, cGlass;
        bool threeCells;
    };
    const Case cases[] = {
        {"both edges open", false, false, false, false},
        {"only B opaque", true, false, false, false},
        {"only C opaque", false, true, false, false},
        {"B opaque, C glass", true, false, true, false},
        {"both edges opaque", true, true, false, true},
    };
    for (const Case& k : cases) {
        MeshingWorld world;
        world.Put(world.stone, pos);
        if (k.bOpaque) world.Put(world.dirt, b);
        if (k.cOpaque) world.Put(world.dirt, c);
        if (k.cGlass) world.Put(world.glass, c);
        world.Light(a, 3, 15);
        world.Light(b, 6, 12);
        world.Light(c, 9, 9);
        world.Light(d, 15, 3);
        const glm::vec4 ca(3 / 15.0f, 3 / 15.0f, 3 / 15.0f, 15 / 15.0f);
        const glm::vec4 cb(6 / 15.0f, 6 / 15.0f, 6 / 15.0f, 12 / 15.0f);
        const glm::vec4 cc(9 / 15.0f, 9 / 15.0f, 9 / 15.0f, 9 / 15.0f);
        const glm::vec4 cd(15 / 15.0f, 15 / 15.0f, 15 / 15.0f, 3 / 15.0f);
        const glm::vec4 expected =
            k.threeCells ? (ca + cb + cc) / 3.0f : (ca + cb + cc + cd) / 4.0f;
        EXPECT_EQ(CubeBuilder::GetVertexColor(*world.map, pos, {0.5f, 0.5f, 0.5f}, CubeFace::Top),
                  expected)
            << k.name;
    }
}

TEST(CubeBuilder, ColoursOnlyMatchesTheFullBuild) {
    MeshingWorld world;
    world.Put(world.stone, {7, 7, 7});
    world.Put(world.glass, {8, 7, 7});
    world.Put(world.dirt, {7, 8, 7});
    for (int i = 0; i < 64; ++i)
        world.Light({6 + i % 4, 6 + (i / 4) % 4, 6 + i / 16}, 1 + i % 15, 15 - i % 13);
    for (const Vector3i pos : {Vector3i(7, 7, 7), Vector3i(8, 7, 7)}) {
        const MeshBuilder full = BuildCube(world, pos);
        const MeshBuilder light = BuildCube(world, pos, true);
        EXPECT_EQ(light.colors, full.colors);
        EXPECT_TRUE(light.vertices.empty());
        EXPECT_TRUE(light.uv.empty());
        EXPECT_TRUE(light.normals.empty());
        EXPECT_TRUE(light.indices.empty());
    }
}

}  // namespace

namespace {

// "Fast" leaves leave out the faces between two leaf cells and nothing else; "detailed" (the
// default) keeps every face that does not touch an opaque cube.
TEST(CubeBuilder, FastLeavesDropOnlyTheFacesBetweenTwoLeafCells) {
    GeneratorWorld world(1);
    const Block* leaves = world.Get("Leaves");
    const Block* wood = world.Get("Wood");
    ASSERT_TRUE(leaves && wood);
    // A row of three leaves along x, a trunk cell on top of the middle one, a lone leaf apart.
    for (int x = 4; x <= 6; ++x) world.map->SetBlock(leaves, x, 20, 4);
    world.map->SetBlock(wood, 5, 21, 4);
    world.map->SetBlock(leaves, 10, 20, 10);
    auto faces = [&](const Vector3i& pos, bool fast) {
        CubeBuilder::fastLeaves = fast;
        MeshBuilder mesh;
        CubeBuilder::Build(Chunk::ToLocalPosition(pos), pos, *world.map, mesh, false);
        CubeBuilder::fastLeaves = false;
        return mesh.vertices.size() / 4;
    };
    struct Case {
        Vector3i pos;
        size_t detailed, fast;
    } cases[] = {
        {{4, 20, 4}, 6, 5},    // end of the row: one leaf neighbour
        {{5, 20, 4}, 5, 3},    // middle: two leaf neighbours, the wood above always hides a face
        {{10, 20, 10}, 6, 6},  // alone
    };
    for (const Case& c : cases) {
        EXPECT_EQ(faces(c.pos, false), c.detailed) << c.pos.ToString();
        EXPECT_EQ(faces(c.pos, true), c.fast) << c.pos.ToString();
    }
}

}  // namespace
