#include "meshing/ChunkRenderer.h"

#include <gtest/gtest.h>

#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/MeshingWorld.h"
#include "world/Chunk.h"

namespace {

ChunkRenderer* RendererOf(MeshingWorld& world, const Vector3i& chunkPos) {
    Chunk* chunk = world.map->GetChunk(chunkPos);
    return chunk ? static_cast<ChunkRenderer*>(chunk->GetChunkRenderer()) : nullptr;
}

std::shared_ptr<engine::Mesh> MeshOf(ChunkRenderer* renderer) {
    return renderer ? renderer->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh
                    : nullptr;
}

TEST(ChunkRenderer, ObjectIsNamedAndPlacedAfterItsChunk) {
    MeshingWorld world;
    world.Put(world.stone, {-16 + 3, 32 + 4, 5});
    Chunk& chunk = *world.map->GetChunk({-1, 2, 0});
    ChunkRenderer* renderer = ChunkRenderer::CreateChunkRenderer({-1, 2, 0}, *world.map, chunk);
    ASSERT_NE(renderer, nullptr);
    engine::GameObject& object = renderer->gameObject();
    EXPECT_EQ(object.name, "(-1 2 0)");
    EXPECT_EQ(object.transform().parent(), &world.map->gameObject().transform());
    EXPECT_EQ(object.transform().localPosition, glm::vec3(-16, 32, 0));
    EXPECT_EQ(object.transform().localScale, glm::vec3(1));
    EXPECT_EQ(object.transform().localRotation, glm::quat(1, 0, 0, 0));

    const auto& components = object.components();
    ASSERT_EQ(components.size(), 3u);
    EXPECT_NE(dynamic_cast<engine::MeshFilter*>(components[0].get()), nullptr);
    auto* drawer = dynamic_cast<engine::MeshRenderer*>(components[1].get());
    ASSERT_NE(drawer, nullptr);
    EXPECT_FALSE(drawer->castShadows);
    EXPECT_FALSE(drawer->receiveShadows);
    EXPECT_EQ(components[2].get(), renderer);
    EXPECT_EQ(renderer->filter, components[0].get());
    EXPECT_EQ(renderer->blockSet, world.blockSet);
    EXPECT_EQ(renderer->chunk, &chunk);
    EXPECT_FALSE(renderer->dirty);
    EXPECT_FALSE(renderer->lightDirty);
}

TEST(ChunkRenderer, RequestsAreServedInTheNextFrameWithTheAtlasMaterials) {
    MeshingWorld world;
    world.Put(world.marker, {1, 1, 1});
    world.Put(world.glass, {3, 1, 1});
    world.map->SetDirty({0, 0, 0});
    ChunkRenderer* renderer = RendererOf(world, {0, 0, 0});
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->dirty);
    EXPECT_EQ(MeshOf(renderer), nullptr);  // nothing is built inside the request

    world.engine.Step(1 / 60.f);
    auto mesh = MeshOf(renderer);
    ASSERT_NE(mesh, nullptr);
    EXPECT_FALSE(renderer->dirty);
    const auto& materials = renderer->gameObject().GetComponent<engine::MeshRenderer>()->materials;
    ASSERT_EQ(static_cast<int>(materials.size()), mesh->subMeshCount());
    for (size_t k = 0; k < materials.size(); ++k)
        EXPECT_EQ(materials[k], world.atlases[k]->material) << k;
}

TEST(ChunkRenderer, FullRebuildAbsorbsAColoursOnlyRequest) {
    // Two chunks alike; one gets both requests, the other only the full one. The meshes must have
    // gone through the same uploads: no separate colour pass after the full build.
    MeshingWorld world;
    for (int cz : {0, 1}) world.Put(world.stone, {4, 4, 16 * cz + 4});
    world.map->SetDirty({0, 0, 0});
    world.map->SetDirty({0, 0, 1});
    RendererOf(world, {0, 0, 1})->SetLightDirty();
    world.map->SetDirty({0, 0, 1});  // repeated requests cost nothing more
    world.engine.Step(1 / 60.f);

    auto only = MeshOf(RendererOf(world, {0, 0, 0}));
    auto both = MeshOf(RendererOf(world, {0, 0, 1}));
    ASSERT_TRUE(only && both);
    EXPECT_FALSE(RendererOf(world, {0, 0, 1})->lightDirty);
    EXPECT_EQ(both->geometryVersion(), only->geometryVersion());
    EXPECT_EQ(both->colorVersion(), only->colorVersion());

    // A later light change costs a colours-only rebuild and leaves the geometry alone.
    world.Light({4, 5, 20}, 15, 15);
    RendererOf(world, {0, 0, 1})->SetLightDirty();
    world.engine.Step(1 / 60.f);
    EXPECT_EQ(both->geometryVersion(), only->geometryVersion());
    EXPECT_GT(both->colorVersion(), only->colorVersion());
    EXPECT_NE(both->colors(), only->colors());
}

TEST(ChunkRenderer, ColoursOnlyRequestWithoutAMeshIsDropped) {
    MeshingWorld world;
    world.Put(world.stone, {4, 4, 4});
    Chunk& chunk = *world.map->GetChunk({0, 0, 0});
    ChunkRenderer* renderer = ChunkRenderer::CreateChunkRenderer({0, 0, 0}, *world.map, chunk);
    renderer->SetLightDirty();
    world.engine.Step(1 / 60.f);
    EXPECT_FALSE(renderer->lightDirty);
    EXPECT_EQ(MeshOf(renderer), nullptr);
    EXPECT_FALSE(renderer->gameObject().destroyPending());
}

TEST(ChunkRenderer, LastBlockRemovedTakesTheObjectAwayAndANewBlockBringsItBack) {
    MeshingWorld world;
    const Vector3i pos(20, 6, 20);
    world.map->SetBlockAndRecompute(BlockData(world.stone), pos);
    world.engine.Step(1 / 60.f);
    ASSERT_NE(MeshOf(RendererOf(world, {1, 0, 1})), nullptr);
    ASSERT_NE(world.engine.scene().Find("(1 0 1)"), nullptr);

    world.map->SetBlockAndRecompute(BlockData(), pos);
    world.engine.Step(1 / 60.f);
    EXPECT_EQ(RendererOf(world, {1, 0, 1}), nullptr);
    EXPECT_EQ(world.engine.scene().Find("(1 0 1)"), nullptr);

    world.map->SetBlockAndRecompute(BlockData(world.dirt), pos);
    world.engine.Step(1 / 60.f);
    ChunkRenderer* again = RendererOf(world, {1, 0, 1});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject().name, "(1 0 1)");
    EXPECT_NE(MeshOf(again), nullptr);
}

TEST(ChunkRenderer, RequestAfterGivingUpInTheSameFrameIsNotLost) {
    MeshingWorld world;
    const Vector3i pos(4, 4, 4);
    world.map->SetBlockAndRecompute(BlockData(world.stone), pos);
    world.engine.Step(1 / 60.f);
    ChunkRenderer* first = RendererOf(world, {0, 0, 0});
    ASSERT_NE(MeshOf(first), nullptr);

    // The chunk empties and its renderer gives up; before the frame ends a block comes back.
    world.map->SetBlock(BlockData(), pos);
    first->Build();
    EXPECT_TRUE(first->gameObject().destroyPending());
    world.map->SetBlockAndRecompute(BlockData(world.dirt), pos);
    ChunkRenderer* second = RendererOf(world, {0, 0, 0});
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->dirty);

    world.engine.Step(1 / 60.f);
    EXPECT_EQ(RendererOf(world, {0, 0, 0}), second);
    EXPECT_NE(MeshOf(second), nullptr);
    EXPECT_EQ(second->gameObject().name, "(0 0 0)");
}

TEST(ChunkRenderer, EditAtAChunkBorderRebuildsTheChunksItTouches) {
    MeshingWorld world;
    // Chunks around (1, 0, 1); (0, 0, 2) is diagonal to the edited cell and stays as it is.
    const Vector3i chunks[] = {{1, 0, 1}, {0, 0, 1}, {1, 0, 2}, {0, 0, 2}, {1, 0, 0}};
    for (const Vector3i& c : chunks) world.Put(world.stone, {16 * c.x + 8, 8, 16 * c.z + 8});
    world.map->SetBlockAndRecompute(BlockData(world.stone), {16, 5, 31});

    for (const Vector3i& c : {Vector3i(1, 0, 1), Vector3i(0, 0, 1), Vector3i(1, 0, 2)}) {
        ASSERT_NE(RendererOf(world, c), nullptr) << c.ToString();
        EXPECT_TRUE(RendererOf(world, c)->dirty) << c.ToString();
    }
    EXPECT_EQ(RendererOf(world, {0, 0, 2}), nullptr);
    EXPECT_EQ(RendererOf(world, {1, 0, 0}), nullptr);

    world.engine.Step(1 / 60.f);
    for (const Vector3i& c : {Vector3i(1, 0, 1), Vector3i(0, 0, 1), Vector3i(1, 0, 2)}) {
        EXPECT_FALSE(RendererOf(world, c)->dirty) << c.ToString();
        EXPECT_NE(MeshOf(RendererOf(world, c)), nullptr) << c.ToString();
    }
}

}  // namespace
