#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Mesh;

std::vector<glm::vec3> Quad() {
    return {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
}

TEST(Mesh, FilledMeshKeepsItsArraysAndSubMeshes) {
    Mesh mesh;
    mesh.SetVertices(Quad());
    EXPECT_TRUE(mesh.SetNormals(std::vector<glm::vec3>(4, {0, 0, -1})));
    EXPECT_TRUE(mesh.SetUVs(std::vector<glm::vec2>(4, {0.5f, 0.5f})));
    EXPECT_TRUE(mesh.SetColors(std::vector<glm::vec4>(4, glm::vec4(1))));
    mesh.SetSubMeshCount(3);
    EXPECT_TRUE(mesh.SetTriangles(std::vector<int32_t>{2, 1, 0, 3, 2, 0}, 1));

    EXPECT_EQ(mesh.vertexCount(), 4);
    EXPECT_EQ(mesh.subMeshCount(), 3);
    EXPECT_TRUE(mesh.GetTriangles(0).empty());
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int32_t>{2, 1, 0, 3, 2, 0}));
    EXPECT_TRUE(mesh.GetTriangles(7).empty());

    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_EQ(mesh.subMeshCount(), 0);
    EXPECT_TRUE(mesh.colors().empty());
}

TEST(Mesh, RefusesArraysThatWouldNotMatchTheVertices) {
    Mesh mesh;
    mesh.SetVertices(Quad());
    mesh.SetSubMeshCount(1);
    EXPECT_FALSE(mesh.SetNormals(std::vector<glm::vec3>(3)));
    EXPECT_FALSE(mesh.SetUVs(std::vector<glm::vec2>(5)));
    EXPECT_FALSE(mesh.SetColors(std::vector<glm::vec4>(3)));
    EXPECT_FALSE(mesh.SetTriangles(std::vector<int32_t>{0, 1, 4}, 0));   // past the vertices
    EXPECT_FALSE(mesh.SetTriangles(std::vector<int32_t>{0, 1, -1}, 0));  // negative
    EXPECT_FALSE(mesh.SetTriangles(std::vector<int32_t>{0, 1}, 0));      // not whole triangles
    EXPECT_FALSE(mesh.SetTriangles(std::vector<int32_t>{0, 1, 2}, 1));   // no such sub-mesh
    EXPECT_TRUE(mesh.normals().empty());
    EXPECT_TRUE(mesh.colors().empty());
    EXPECT_TRUE(mesh.GetTriangles(0).empty());
}

TEST(Mesh, NewVertexCountDropsAttributesThatNoLongerMatch) {
    Mesh mesh;
    mesh.SetVertices(Quad());
    mesh.SetColors(std::vector<glm::vec4>(4, glm::vec4(1)));
    mesh.SetSubMeshCount(1);
    mesh.SetTriangles(std::vector<int32_t>{0, 1, 3}, 0);

    mesh.SetVertices(Quad());  // same count: the rest stays
    EXPECT_EQ(mesh.colors().size(), 4u);
    EXPECT_EQ(mesh.GetTriangles(0).size(), 3u);

    mesh.SetVertices(std::vector<glm::vec3>(2));
    EXPECT_TRUE(mesh.colors().empty());
    EXPECT_TRUE(mesh.GetTriangles(0).empty());
    EXPECT_EQ(mesh.subMeshCount(), 1);
}

TEST(Mesh, ColoursAloneLeaveTheGeometryVersion) {
    Mesh mesh;
    mesh.SetVertices(Quad());
    const auto geometry = mesh.geometryVersion();
    const auto colors = mesh.colorVersion();

    EXPECT_TRUE(mesh.SetColors(std::vector<glm::vec4>(4, glm::vec4(0.5f))));
    EXPECT_EQ(mesh.geometryVersion(), geometry);
    EXPECT_GT(mesh.colorVersion(), colors);

    // A refused write changes nothing the backend would notice.
    const auto afterColors = mesh.colorVersion();
    EXPECT_FALSE(mesh.SetColors(std::vector<glm::vec4>(1)));
    EXPECT_EQ(mesh.colorVersion(), afterColors);

    // Swapping in colours is the same change without a copy; the caller gets the old ones.
    std::vector<glm::vec4> swapped(4, glm::vec4(0.25f));
    EXPECT_TRUE(mesh.SwapColors(swapped));
    EXPECT_EQ(mesh.colors(), std::vector<glm::vec4>(4, glm::vec4(0.25f)));
    EXPECT_EQ(swapped, std::vector<glm::vec4>(4, glm::vec4(0.5f)));
    EXPECT_EQ(mesh.geometryVersion(), geometry);
    std::vector<glm::vec4> wrong(3);
    EXPECT_FALSE(mesh.SwapColors(wrong));
    EXPECT_EQ(wrong.size(), 3u);
    const auto afterSwap = mesh.colorVersion();

    // Any geometry change also means the colours go up again.
    mesh.SetNormals(std::vector<glm::vec3>(4, {0, 1, 0}));
    EXPECT_GT(mesh.geometryVersion(), geometry);
    EXPECT_GT(mesh.colorVersion(), afterSwap);
}

// Once the GPU holds a mesh its CPU copy can go: the count stays for colour updates, which still
// land, while triangles wait for new vertices.
TEST(Mesh, ReleasedCopyKeepsTheCountForColours) {
    Mesh mesh;
    mesh.SetVertices(Quad());
    mesh.SetSubMeshCount(2);
    ASSERT_TRUE(mesh.SetTriangles(std::vector<int32_t>{2, 1, 0}, 1));
    mesh.ReleaseCpuCopy();
    EXPECT_EQ(mesh.vertexCount(), 4);
    EXPECT_EQ(mesh.subMeshCount(), 2);
    EXPECT_TRUE(mesh.vertices().empty());
    EXPECT_TRUE(mesh.GetTriangles(1).empty());

    std::vector<glm::vec4> colours(4, glm::vec4(0.5f));
    EXPECT_TRUE(mesh.SwapColors(colours));
    EXPECT_EQ(mesh.colors().size(), 4u);
    EXPECT_FALSE(mesh.SetColors(std::vector<glm::vec4>(3)));
    EXPECT_FALSE(mesh.SetTriangles(std::vector<int32_t>{2, 1, 0}, 1));
    EXPECT_FALSE(mesh.SetNormals(std::vector<glm::vec3>(4, {0, 1, 0})));

    mesh.SetVertices(Quad());
    EXPECT_TRUE(mesh.SetTriangles(std::vector<int32_t>{2, 1, 0}, 1));
    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
}

TEST(Mesh, IdsAreDistinct) {
    Mesh a, b;
    EXPECT_NE(a.id(), b.id());
}

}  // namespace
