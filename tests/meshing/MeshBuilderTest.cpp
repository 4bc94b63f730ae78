#include "meshing/MeshBuilder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(MeshBuilder, IndexArrayOnlyGrowsAndKeepsItsLists) {
    MeshBuilder builder;
    EXPECT_TRUE(builder.indices.empty());
    std::vector<int32_t>& first = builder.GetIndices(0);
    first.push_back(7);

    std::vector<int32_t>& fourth = builder.GetIndices(3);
    EXPECT_TRUE(fourth.empty());
    ASSERT_EQ(builder.indices.size(), 4u);
    EXPECT_EQ(&builder.indices[0], &first);  // the same list object, content kept
    EXPECT_EQ(first, std::vector<int32_t>{7});
    EXPECT_EQ(&builder.GetIndices(1), &builder.indices[1]);
    EXPECT_EQ(builder.indices.size(), 4u);  // asking for a lower index never shrinks

    builder.vertices.push_back({1, 2, 3});
    builder.colors.push_back({1, 1, 1, 1});
    builder.Clear();
    EXPECT_TRUE(builder.vertices.empty());
    EXPECT_TRUE(builder.colors.empty());
    EXPECT_TRUE(builder.indices[0].empty());
    EXPECT_EQ(builder.indices.size(), 4u);
}

TEST(MeshBuilder, ToMeshFillsAndReusesTheResource) {
    MeshBuilder builder;
    builder.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    builder.normals.assign(4, {0, 0, -1});
    builder.uv.assign(4, {0.5f, 0.5f});
    builder.colors.assign(4, {0.2f, 0.2f, 0.2f, 1});
    builder.GetIndices(2) = {2, 1, 0, 3, 2, 0};

    auto given = std::make_shared<engine::Mesh>();
    auto mesh = builder.ToMesh(given);
    ASSERT_EQ(mesh, given);
    EXPECT_EQ(mesh->vertices(), builder.vertices);
    EXPECT_EQ(mesh->normals(), builder.normals);
    EXPECT_EQ(mesh->uv(), builder.uv);
    EXPECT_EQ(mesh->colors(), builder.colors);
    ASSERT_EQ(mesh->subMeshCount(), 3);
    EXPECT_TRUE(mesh->GetTriangles(0).empty());
    EXPECT_EQ(mesh->GetTriangles(2), builder.indices[2]);

    auto fresh = builder.ToMesh(nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->vertexCount(), 4);
}

TEST(MeshBuilder, NothingToDrawEmptiesTheResourceAndGivesNone) {
    MeshBuilder builder;
    builder.GetIndices(1);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::vector<glm::vec3>(3));
    EXPECT_EQ(builder.ToMesh(mesh), nullptr);
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_EQ(builder.ToMesh(nullptr), nullptr);
}

}  // namespace
