#include "meshing/CrossBuilder.h"

#include <gtest/gtest.h>

#include "meshing/BuildUtils.h"
#include "meshing/CubeBuilder.h"
#include "tests/support/MeshingWorld.h"

namespace {

TEST(CrossBuilder, EnclosedPlantIsAlwaysBuiltAndLitByItsOwnCell) {
    MeshingWorld world;
    const Vector3i pos(9, 9, 9);
    world.Put(world.plant, pos);
    for (const Vector3i& d : CubeBuilder::directions) world.Put(world.stone, pos + d);
    world.LightBox({8, 8, 8}, {10, 10, 10}, 2, 2);
    world.Light(pos, 11, 4);

    MeshBuilder mesh;
    CrossBuilder::Build(pos, pos, *world.map, mesh, false);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    ASSERT_EQ(mesh.indices.size(), 2u);  // the plant's atlas is 1
    EXPECT_TRUE(mesh.indices[0].empty());
    EXPECT_EQ(mesh.indices[1],
              std::vector<int32_t>(CrossBuilder::indices.begin(), CrossBuilder::indices.end()));
    const glm::vec4 own = BuildUtils::GetBlockColor(*world.map, pos);
    EXPECT_EQ(mesh.colors, std::vector<glm::vec4>(8, own));
    EXPECT_EQ(mesh.normals[0], glm::vec3(0, 1, 0));
    EXPECT_EQ(mesh.normals[4], glm::vec3(0, 1, 0));
    EXPECT_EQ(mesh.vertices[2], glm::vec3(9.5f, 9.5f, 9.5f));

    // Both quads repeat the rectangle's corners in the quad order.
    const Rect r = world.plant->face;
    const std::vector<glm::vec2> corners = {
        {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}, {r.x, r.y}};
    EXPECT_EQ(std::vector<glm::vec2>(mesh.uv.begin(), mesh.uv.begin() + 4), corners);
    EXPECT_EQ(std::vector<glm::vec2>(mesh.uv.begin() + 4, mesh.uv.end()), corners);

    MeshBuilder light;
    CrossBuilder::Build(pos, pos, *world.map, light, true);
    EXPECT_EQ(light.colors, mesh.colors);
    EXPECT_TRUE(light.vertices.empty());
}

}  // namespace
