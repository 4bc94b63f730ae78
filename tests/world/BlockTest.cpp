#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Material.h"
#include "tests/support/RecordingWorld.h"
#include "tests/support/TestEngine.h"
#include "world/Block.h"
#include "world/BlockData.h"
#include "world/BlockSet.h"

TEST(Cube, TransformFaceTable) {
    using F = CubeFace;
    using D = BlockDirection;
    struct Row {
        D dir;
        F front, right, back, left;
    };
    const Row table[] = {
        {D::Z_PLUS, F::Front, F::Right, F::Back, F::Left},
        {D::X_PLUS, F::Left, F::Front, F::Right, F::Back},
        {D::Z_MINUS, F::Back, F::Left, F::Front, F::Right},
        {D::X_MINUS, F::Right, F::Back, F::Left, F::Front},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(static_cast<int>(r.dir));
        EXPECT_EQ(Cube::TransformFace(F::Front, r.dir), r.front);
        EXPECT_EQ(Cube::TransformFace(F::Right, r.dir), r.right);
        EXPECT_EQ(Cube::TransformFace(F::Back, r.dir), r.back);
        EXPECT_EQ(Cube::TransformFace(F::Left, r.dir), r.left);
        EXPECT_EQ(Cube::TransformFace(F::Top, r.dir), F::Top);
        EXPECT_EQ(Cube::TransformFace(F::Bottom, r.dir), F::Bottom);
    }
}

TEST(Cube, FacesFollowTheDirection) {
    Cube cube("Box");
    cube.forward = {0, 0, 1, 1};
    cube.back = {1, 0, 1, 1};
    cube.right = {2, 0, 1, 1};
    cube.left = {3, 0, 1, 1};
    cube.up = {4, 0, 1, 1};
    cube.down = {5, 0, 1, 1};
    EXPECT_EQ(cube.GetFace(CubeFace::Front, BlockDirection::Z_PLUS), cube.forward);
    EXPECT_EQ(cube.GetFace(CubeFace::Top, BlockDirection::X_PLUS), cube.up);
    EXPECT_EQ(cube.GetFace(CubeFace::Bottom, BlockDirection::Z_MINUS), cube.down);
    // The forward texture of a cube placed X_PLUS is drawn on its +x side, Z_MINUS on -z, X_MINUS
    // on -x.
    EXPECT_EQ(cube.GetFace(CubeFace::Right, BlockDirection::X_PLUS), cube.forward);
    EXPECT_EQ(cube.GetFace(CubeFace::Back, BlockDirection::Z_MINUS), cube.forward);
    EXPECT_EQ(cube.GetFace(CubeFace::Left, BlockDirection::X_MINUS), cube.forward);
    EXPECT_EQ(cube.GetPreviewFace(), cube.forward);
}

TEST(Block, KindsAnswerPerKind) {
    Cube cube;
    Cross cross;
    Cactus cactus;
    Fluid fluid;
    cross.SetFace({0.5f, 0, 0.5f, 0.5f});
    cactus.side = {0, 0, 0.25f, 0.25f};
    cactus.slice = {0.25f, 0, 0.25f, 0.25f};
    fluid.face = {0, 0.5f, 0.5f, 0.5f};
    EXPECT_TRUE(cube.IsSolid());
    EXPECT_FALSE(cross.IsSolid());
    EXPECT_TRUE(cactus.IsSolid());
    EXPECT_FALSE(fluid.IsSolid());
    EXPECT_EQ(cross.GetPreviewFace(), cross.GetFace());
    EXPECT_EQ(cactus.GetPreviewFace(), cactus.side);
    EXPECT_EQ(fluid.GetPreviewFace(), fluid.face);
    for (CubeFace f : {CubeFace::Front, CubeFace::Back, CubeFace::Right, CubeFace::Left})
        EXPECT_EQ(cactus.GetFace(f), cactus.side);
    EXPECT_EQ(cactus.GetFace(CubeFace::Top), cactus.slice);
    EXPECT_EQ(cactus.GetFace(CubeFace::Bottom), cactus.slice);
    EXPECT_EQ(cube.GetKind(), BlockKind::Cube);
    EXPECT_EQ(fluid.GetKind(), BlockKind::Fluid);
}

TEST(Block, SetLightClampsTo15) {
    Cube cube;
    cube.SetLight(200);
    EXPECT_EQ(cube.GetLight(), 15);
    cube.SetLight(7);
    EXPECT_EQ(cube.GetLight(), 7);
}

TEST(Atlas, TileSizes) {
    Atlas atlas;
    EXPECT_EQ(atlas.GetWidth(), 1);
    EXPECT_EQ(atlas.GetHeight(), 1);
    atlas.SetWidth(4);
    atlas.SetHeight(8);
    EXPECT_FLOAT_EQ(atlas.GetTileSizeX(), 0.25f);
    EXPECT_FLOAT_EQ(atlas.GetTileSizeY(), 0.125f);
    EXPECT_FALSE(atlas.IsAlpha());
    atlas.SetAlpha(true);
    EXPECT_TRUE(atlas.IsAlpha());
}

TEST(BlockData, EmptyAndFilledCells) {
    const BlockData empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetLight(), 0);
    EXPECT_TRUE(empty.IsAlpha());
    EXPECT_FALSE(empty.IsSolid());
    EXPECT_FALSE(empty.IsFluid());
    EXPECT_EQ(empty.GetDirection(), BlockDirection::Z_PLUS);

    RecordingWorld w;
    const BlockData lamp(w.Get("Lamp"));
    EXPECT_FALSE(lamp.IsEmpty());
    EXPECT_EQ(lamp.GetLight(), 15);
    EXPECT_FALSE(lamp.IsAlpha());
    EXPECT_TRUE(lamp.IsSolid());
    EXPECT_EQ(lamp.GetDirection(), BlockDirection::Z_PLUS);
    const BlockData water(w.Get("Water"));
    EXPECT_TRUE(water.IsFluid());
    EXPECT_TRUE(water.IsAlpha());
    EXPECT_FALSE(water.IsSolid());
    BlockData turned(w.Get("Stone"), BlockDirection::X_MINUS);
    EXPECT_EQ(turned.GetDirection(), BlockDirection::X_MINUS);
    turned.SetDirection(BlockDirection::Z_MINUS);
    EXPECT_EQ(turned.GetDirection(), BlockDirection::Z_MINUS);
    EXPECT_EQ(turned.GetBlock(), w.Get("Stone"));
}

// A cell names its block type by a slot number: every direction keeps its block, and the slot of
// a destroyed block type goes to the next one made, never to two live ones at once.
TEST(BlockData, CellsNameLiveBlocksBySlot) {
    const BlockDirection dirs[] = {BlockDirection::Z_PLUS, BlockDirection::X_PLUS,
                                   BlockDirection::Z_MINUS, BlockDirection::X_MINUS};
    auto stone = std::make_unique<Cube>("Stone");
    auto dirt = std::make_unique<Cube>("Dirt");
    EXPECT_NE(stone->GetCellSlot(), dirt->GetCellSlot());
    for (const BlockDirection d : dirs) {
        BlockData cell(dirt.get(), d);
        EXPECT_EQ(cell.GetBlock(), dirt.get());
        EXPECT_EQ(cell.GetDirection(), d);
        EXPECT_NE(cell, BlockData(stone.get(), d));
        cell.SetDirection(BlockDirection::Z_PLUS);
        EXPECT_EQ(cell, BlockData(dirt.get()));
    }
    const uint16_t freed = stone->GetCellSlot();
    stone.reset();
    const auto sand = std::make_unique<Cube>("Sand");
    EXPECT_EQ(sand->GetCellSlot(), freed);
    EXPECT_EQ(BlockData(sand.get()).GetBlock(), sand.get());
    EXPECT_EQ(BlockData(dirt.get()).GetBlock(), dirt.get());
}

TEST(BlockSet, EnableInitialisesEveryBlock) {
    RecordingWorld w;
    ASSERT_EQ(w.blockSet->GetCount(), 6);
    for (int i = 0; i < w.blockSet->GetCount(); ++i)
        EXPECT_EQ(w.blockSet->GetBlock(i)->GetBlockID(), i);
    EXPECT_EQ(w.Get("Stone")->GetAtlasID(), 0);
    EXPECT_FALSE(w.Get("Stone")->IsAlpha());
    EXPECT_EQ(w.Get("Leaves")->GetAtlasID(), 1);
    EXPECT_TRUE(w.Get("Leaves")->IsAlpha());  // copied from the atlas
}

TEST(BlockSet, LookupsByIndexAndName) {
    engine::Engine e(TestEngineOptions());
    auto atlas = std::make_shared<Atlas>("A", 1, 1);
    auto stone1 = std::make_shared<Cube>("Stone");
    auto dirt = std::make_shared<Cube>("Dirt");
    auto stone2 = std::make_shared<Cube>("Stone");
    BlockSet* set = e.scene().Create("Set")->AddComponent<BlockSet>();
    set->AddAtlas(atlas);
    EXPECT_EQ(set->Add(stone1), 0);
    EXPECT_EQ(set->Add(dirt), 1);
    EXPECT_EQ(set->Add(stone2), 2);
    EXPECT_EQ(set->GetBlock(-1), nullptr);
    EXPECT_EQ(set->GetBlock(set->GetCount()), nullptr);
    EXPECT_EQ(set->GetBlock(1), dirt.get());
    EXPECT_EQ(set->GetBlock("Stone"), stone1.get());
    EXPECT_EQ(set->GetBlock("stone"), nullptr);  // exact and case-sensitive
    EXPECT_EQ(set->GetBlocks("Stone"), (std::vector<Block*>{stone1.get(), stone2.get()}));
    EXPECT_TRUE(set->GetBlocks("Glass").empty());
    EXPECT_EQ(set->GetBlocks().size(), 3u);
    set->Remove(5);
    set->Remove(-1);
    EXPECT_EQ(set->GetCount(), 3);
    set->Remove(0);
    EXPECT_EQ(set->GetBlock(0), dirt.get());
    EXPECT_EQ(set->GetBlock("Stone"), stone2.get());
}

TEST(BlockSet, InitFindsTheFirstEntryOfAnAtlas) {
    engine::Engine e(TestEngineOptions());
    auto a = std::make_shared<Atlas>("A", 1, 1);
    auto b = std::make_shared<Atlas>("B", 1, 1, true);
    auto unlisted = std::make_shared<Atlas>("C", 1, 1, true);
    auto onB = std::make_shared<Cube>("OnB");
    onB->SetAtlas(b);
    auto onC = std::make_shared<Cube>("OnC");
    onC->SetAtlas(unlisted);
    auto none = std::make_shared<Cross>("NoAtlas");
    BlockSet* set = e.scene().Create("Set")->AddComponent<BlockSet>(
        std::vector<std::shared_ptr<Atlas>>{a, b, a, b},
        std::vector<std::shared_ptr<Block>>{onB, onC, none});
    EXPECT_EQ(onB->GetAtlasID(), 1);
    EXPECT_EQ(onC->GetAtlasID(), -1);
    EXPECT_TRUE(onC->IsAlpha());
    EXPECT_EQ(none->GetAtlasID(), -1);
    EXPECT_EQ(none->GetBlockID(), 2);
    // Blocks added after the set was enabled are initialised on request.
    auto late = std::make_shared<Cube>("Late");
    late->SetAtlas(a);
    set->Add(late);
    EXPECT_EQ(late->GetBlockID(), -1);
    set->InitBlocks();
    EXPECT_EQ(late->GetBlockID(), 3);
    EXPECT_EQ(late->GetAtlasID(), 0);
}

TEST(BlockSet, MaterialsFollowTheAtlasOrder) {
    engine::Engine e(TestEngineOptions());
    auto a = std::make_shared<Atlas>("A", 1, 1);
    auto b = std::make_shared<Atlas>("B", 1, 1);
    auto ma = std::make_shared<engine::Material>();
    auto mb = std::make_shared<engine::Material>();
    a->SetMaterial(ma);
    b->SetMaterial(mb);
    BlockSet* set = e.scene().Create("Set")->AddComponent<BlockSet>();
    set->SetAtlases({a, b});
    EXPECT_EQ(set->GetAtlases().size(), 2u);
    const auto one = set->GetMaterials(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], ma);
    const auto two = set->GetMaterials(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1], mb);
}
