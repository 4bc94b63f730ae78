#include <gtest/gtest.h>

#include "BuildingWorld.h"
#include "building/InventoryGUI.h"
#include "character/PlayerMovement.h"
#include "lighting/ChunkSunLightComputer.h"
#include "meshing/ChunkRenderer.h"
#include "platform/render/MeshFilter.h"
#include "world/ColumnMap.h"

namespace {

using engine::Key;

// What the player sees of chunk (0 0 0): its mesh.
const engine::Mesh& ChunkMesh(Map& map) {
    const ChunkRendererBase* renderer = map.GetChunk({0, 0, 0})->GetChunkRenderer();
    return *renderer->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh;
}

// A flat stone world three blocks deep (top at 2.5), lit and meshed like a generated column; the
// player lands on it, looks down by mouse, removes the block in front, picks glass in the picker
// and puts it into the hole.
TEST(BuildingScene, RemoveAndPlaceBackThroughThePicker) {
    ChunkRenderer::Install();
    BuildingWorld w;
    w.Fill(w.stone, {0, 0, 0}, {15, 2, 15});
    ColumnMap columns;
    columns.SetBuilt(0, 0);
    ChunkSunLightComputer::ComputeRays(*w.map, 0, 0);
    ChunkSunLightComputer::Scatter(*w.map, columns, 0, 0);
    w.map->GetChunk({0, 0, 0})->GetChunkRendererInstance()->SetDirty();

    engine::Scene& scene = w.engine.scene();
    w.player = scene.Create("Player");
    w.player->transform().SetPosition({4, 3, 4});
    w.camera = scene.Create("Main Camera");
    w.camera->AddComponent<engine::Camera>();
    AddPlayerMovement(*w.player, *w.camera);
    w.builder = AddBuildingToScene(scene, *w.player, *w.camera);
    auto* picker = scene.FindObjectOfType<InventoryGUI>();

    // Nine frames of the mouse pulled back tilt the view 45 degrees down.
    engine::ScriptedInput::Event look;
    look.kind = engine::ScriptedInput::Event::Kind::Axis;
    look.name = "Mouse Y";
    look.frame = 1;
    look.value = -1;
    w.script->Add(look);
    look.frame = 10;
    look.value = 0;
    w.script->Add(look);
    w.Step(60);

    const Vector3i target(4, 2, 6);  // the eye 1.6 above the top sees it at z 5.6
    ASSERT_EQ(w.builder->GetCursor(true), target);
    EXPECT_TRUE(w.builder->cursor->activeSelf());
    EXPECT_EQ(w.builder->cursor->transform().position(), glm::vec3(4, 2, 6));
    const int verticesBefore = ChunkMesh(*w.map).vertexCount();
    EXPECT_EQ(ChunkMesh(*w.map).GetTriangles(1).size(), 0u);
    EXPECT_EQ(w.map->GetSunLightmap().GetLight(target), 1);

    w.Click(0);
    w.Step();
    EXPECT_TRUE(w.map->GetBlock(target).IsEmpty());
    EXPECT_EQ(w.map->GetSunLightmap().GetLight(target), 15);  // the sun shines into the hole
    // One top face gone, four walls and the hole's floor in its place.
    EXPECT_EQ(ChunkMesh(*w.map).vertexCount(), verticesBefore + 4 * 4);
    EXPECT_EQ(w.builder->GetCursor(true), Vector3i(4, 2, 7));  // now the hole's far wall

    w.Key(Key::E);
    w.Step(3);
    ASSERT_TRUE(picker->show);
    glm::vec2 glassAt(-1);
    for (const auto& c : w.Images())
        if (c.uv == w.glass->GetPreviewFace()) glassAt = c.rect.center();
    ASSERT_GE(glassAt.x, 0);
    w.Click(0, glassAt);
    EXPECT_EQ(w.builder->GetSelectedBlock(), w.glass);
    // The click went to the picker, not to the world under the crosshair.
    EXPECT_FALSE(w.map->GetBlock(4, 2, 7).IsEmpty());
    EXPECT_EQ(w.builder->removedCount(), 1);
    w.Key(Key::E);
    w.Step();
    ASSERT_FALSE(picker->show);

    w.Click(1);
    w.Step();
    const BlockData placed = w.map->GetBlock(target);
    EXPECT_EQ(placed.GetBlock(), w.glass);
    EXPECT_EQ(placed.GetDirection(), BlockDirection::Z_MINUS);
    // Glass stops the sun ray but lets the light above it in, a step dimmer.
    EXPECT_EQ(w.map->GetSunLightmap().GetSunHeight(4, 6), 3);
    EXPECT_EQ(w.map->GetSunLightmap().GetLight(target), 14);
    EXPECT_GT(ChunkMesh(*w.map).GetTriangles(1).size(), 0u);  // drawn with the glass atlas
    EXPECT_EQ(w.builder->placedCount(), 1);
}

}  // namespace
