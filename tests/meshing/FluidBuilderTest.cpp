#include "meshing/FluidBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "meshing/CubeBuilder.h"
#include "tests/support/MeshingWorld.h"
#include "world/Chunk.h"

namespace {

MeshBuilder BuildFluid(MeshingWorld& world, const Vector3i& pos, bool onlyLight = false) {
    MeshBuilder mesh;
    FluidBuilder::Build(Chunk::ToLocalPosition(pos), pos, *world.map, mesh, onlyLight);
    return mesh;
}

TEST(FluidBuilder, LoneFluidDrawsSixFullFacesWithItsOneRectangle) {
    MeshingWorld world;
    world.Put(world.water, {6, 6, 6});
    const MeshBuilder mesh = BuildFluid(world, {6, 6, 6});
    ASSERT_EQ(mesh.vertices.size(), 24u);
    EXPECT_EQ(BuildFluid(world, {6, 6, 6}, true).colors, mesh.colors);
    const Rect r = world.water->face;
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(mesh.uv[f * 4 + 1], glm::vec2(r.x + r.width, r.y + r.height));
    // The surface is not lowered: the top face lies at the full cell height.
    for (int v = 16; v < 20; ++v) EXPECT_EQ(mesh.vertices[v].y, 6.5f);
}

TEST(FluidBuilder, AnyNeighbouringBlockHidesTheFace) {
    for (const char* neighbour : {"Water", "Glass", "Stone", "Plant", "Cactus"}) {
        MeshingWorld world;
        world.Put(world.water, {6, 6, 6});
        world.Put(world.blockSet->GetBlock(neighbour), {7, 6, 6});
        const MeshBuilder mesh = BuildFluid(world, {6, 6, 6});
        EXPECT_EQ(mesh.vertices.size(), 20u) << neighbour;
        EXPECT_EQ(std::count(mesh.normals.begin(), mesh.normals.end(), glm::vec3(1, 0, 0)), 0)
            << neighbour;
    }
}

TEST(FluidBuilder, TransparentCubeStillDrawsItsFaceTowardsTheFluid) {
    MeshingWorld world;
    world.Put(world.water, {6, 6, 6});
    world.Put(world.glass, {7, 6, 6});
    MeshBuilder cube;
    CubeBuilder::Build({7, 6, 6}, {7, 6, 6}, *world.map, cube, false);
    EXPECT_EQ(cube.vertices.size(), 24u);
}

}  // namespace
