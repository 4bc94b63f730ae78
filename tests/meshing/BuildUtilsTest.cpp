#include "meshing/BuildUtils.h"

#include <gtest/gtest.h>

#include "tests/support/MeshingWorld.h"

namespace {

TEST(BuildUtils, QuadAppends) {
    std::vector<int32_t> list{5};
    BuildUtils::AddFaceIndices(list, 8);
    EXPECT_EQ(list, (std::vector<int32_t>{5, 10, 9, 8, 11, 10, 8}));

    const int32_t table[] = {0, 2, 1};
    BuildUtils::AddIndices(list, table, 100);
    EXPECT_EQ(list.back(), 101);
    EXPECT_EQ(list[list.size() - 3], 100);

    MeshBuilder mesh;
    BuildUtils::AddFaceUV(mesh, Rect{0.25f, 0.5f, 0.125f, 0.125f});
    EXPECT_EQ(mesh.uv, (std::vector<glm::vec2>{
                           {0.375f, 0.5f}, {0.375f, 0.625f}, {0.25f, 0.625f}, {0.25f, 0.5f}}));

    const glm::vec3 corners[] = {{0, 0, 0}, {1, 0, 0}};
    BuildUtils::AddVertices(mesh, corners, {10, 20, 30});
    EXPECT_EQ(mesh.vertices, (std::vector<glm::vec3>{{10, 20, 30}, {11, 20, 30}}));
}

TEST(BuildUtils, BlockColorIsBlockLightInRgbAndSunlightInAlpha) {
    MeshingWorld world;
    world.Light({3, 4, 5}, 15, 1);
    EXPECT_EQ(BuildUtils::GetBlockColor(*world.map, {3, 4, 5}), glm::vec4(1, 1, 1, 1.0f / 15.0f));
    world.Light({-3, 4, -5}, 6, 9);
    EXPECT_EQ(BuildUtils::GetBlockColor(*world.map, -3, 4, -5),
              glm::vec4(6.0f / 15.0f, 6.0f / 15.0f, 6.0f / 15.0f, 9.0f / 15.0f));
    // Never written: both levels read as 1.
    EXPECT_EQ(BuildUtils::GetBlockColor(*world.map, {100, 7, 100}), glm::vec4(1.0f / 15.0f));
}

}  // namespace
