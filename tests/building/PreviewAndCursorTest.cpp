#include <gtest/gtest.h>

#include <functional>

#include "BuildingWorld.h"
#include "building/BlockCursor.h"
#include "platform/gui/GUIEvent.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace {

class Drawer : public engine::Component {
  public:
    std::function<void()> draw;
    void OnGUI() override {
        if (draw) draw();
    }
};

TEST(BlockPreview, DrawsThePreviewTileAndReportsPressesInside) {
    auto textured = std::make_shared<Atlas>("t", 4, 4);
    textured->material = std::make_shared<engine::Material>();
    textured->material->mainTexture = std::make_shared<engine::Texture>(4, 4);
    auto bare = std::make_shared<Atlas>("b", 4, 4);
    bare->material = std::make_shared<engine::Material>();  // no picture

    Cube cube("Cube");
    cube.forward = {0.25f, 0.5f, 0.25f, 0.25f};
    cube.up = {0, 0, 0.25f, 0.25f};
    Cross cross("Cross");
    cross.face = {0.5f, 0, 0.25f, 0.25f};
    Cactus cactus("Cactus");
    cactus.side = {0.75f, 0.25f, 0.25f, 0.25f};
    cactus.slice = {0, 0.75f, 0.25f, 0.25f};
    Fluid fluid("Fluid");
    fluid.face = {0, 0.25f, 0.25f, 0.25f};
    struct Case {
        Block* block;
        std::shared_ptr<Atlas> atlas;
        engine::Rect tile;
    };
    const Case cases[] = {{&cube, textured, cube.forward},
                          {&cross, textured, cross.face},
                          {&cactus, textured, cactus.side},
                          {&fluid, textured, fluid.face},
                          {&cube, bare, {}},
                          {&cube, nullptr, {}}};
    for (const Case& c : cases) {
        c.block->atlas = c.atlas;
        BuildingWorld w;
        auto* drawer = w.engine.scene().Create("Drawer")->AddComponent<Drawer>();
        std::vector<bool> answers;
        drawer->draw = [&] { answers.push_back(c.block->DrawPreview({100, 100, 50, 50})); };
        w.Pointer(0, true, {120, 130}, 1);   // press inside
        w.Pointer(0, false, {120, 130}, 2);  // release: not a press
        w.Pointer(0, true, {160, 130}, 3);   // press outside
        w.Pointer(0, false, {160, 130}, 4);
        w.Step(5);
        EXPECT_EQ(answers, (std::vector<bool>{false, true, false, false, false}))
            << c.block->GetName();
        const auto images = w.Images();
        if (c.atlas && c.atlas->material->mainTexture) {
            ASSERT_EQ(images.size(), 1u);
            EXPECT_EQ(images[0].rect, engine::Rect(100, 100, 50, 50));
            EXPECT_EQ(images[0].uv, c.tile);
            EXPECT_EQ(images[0].texture, c.atlas->material->mainTexture.get());
        } else {
            EXPECT_TRUE(images.empty());
        }
    }
}

TEST(BlockCursor, IsADarkWireCubeOnTheCellsEdges) {
    const auto mesh = BlockCursor::BuildMesh();
    ASSERT_GT(mesh->vertexCount(), 0);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& v : mesh->vertices()) lo = glm::min(lo, v), hi = glm::max(hi, v);
    const float outer = BlockCursor::kHalfSize + BlockCursor::kThickness * 0.5f;
    EXPECT_EQ(lo, glm::vec3(-outer));
    EXPECT_EQ(hi, glm::vec3(outer));
    // Each bar straddles its edge: it stands out of both faces that meet there.
    EXPECT_LT(BlockCursor::kHalfSize - BlockCursor::kThickness * 0.5f, 0.5f);
    EXPECT_GT(outer, 0.51f);
    // No vertex inside the cell's faces: the middle of each face stays open.
    for (const glm::vec3& v : mesh->vertices()) {
        int nearEdge = 0;
        for (int i = 0; i < 3; ++i)
            nearEdge += std::abs(v[i]) > BlockCursor::kHalfSize - BlockCursor::kThickness;
        EXPECT_GE(nearEdge, 2);
    }
    // Every triangle is clockwise seen from the side its normal points to (faces outward).
    const auto& tris = mesh->GetTriangles(0);
    ASSERT_EQ(tris.size() % 3, 0u);
    for (size_t t = 0; t < tris.size(); t += 3) {
        const glm::vec3 a = mesh->vertices()[tris[t]], b = mesh->vertices()[tris[t + 1]],
                        c = mesh->vertices()[tris[t + 2]];
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh->normals()[tris[t]]), 0.0f) << t;
    }

    BuildingWorld w;
    engine::GameObject* cursor = w.engine.scene().Instantiate(BlockCursor::Template(), {1, 2, 3});
    ASSERT_TRUE(cursor->GetComponent<engine::MeshFilter>()->sharedMesh);
    const auto material = cursor->GetComponent<engine::MeshRenderer>()->material();
    ASSERT_TRUE(material);
    EXPECT_LT(material->color.r + material->color.g + material->color.b, 0.5f);
}

}  // namespace
