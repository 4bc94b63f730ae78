#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "BuildingWorld.h"
#include "building/InventoryGUI.h"
#include "creatures/PigTrainSpawn.h"
#include "platform/core/Log.h"
#include "scenes/ProcessState.h"
#include "world/ChunkRendererBase.h"

namespace {

using engine::Key;

TEST(Builder, CursorShowsOnTheFirstBlockWithinReachOnly) {
    struct Case {
        int wallZ;  // the wall's near face is at wallZ - 0.5 from the eye
        bool shown;
    };
    for (const Case c : {Case{10, true}, Case{11, false}}) {
        BuildingWorld w;
        w.Fill(w.stone, {-1, 0, c.wallZ}, {1, 4, c.wallZ});
        w.AddPlayer({0, 0.4f, 0});  // eye at y 2: the ray runs along the middle of row y 2
        w.Step();
        ASSERT_TRUE(w.builder->cursor);
        const engine::GameObject& cursor = *w.builder->cursor;
        EXPECT_EQ(cursor.activeSelf(), c.shown) << "wall at z " << c.wallZ;
        EXPECT_EQ(w.builder->GetCursor(true).has_value(), c.shown);
        if (c.shown) {
            EXPECT_EQ(*w.builder->GetCursor(true), Vector3i(0, 2, c.wallZ));
            EXPECT_EQ(*w.builder->GetCursor(false), Vector3i(0, 2, c.wallZ - 1));
            EXPECT_EQ(cursor.transform().position(), glm::vec3(0, 2, c.wallZ));
        }
    }
}

TEST(Builder, CursorCellRoundsHalvesToEven) {
    // A ray grazing x = 0.5 exactly: the hit point's x stays 0.5 and rounds to the even cell 0.
    BuildingWorld w;
    w.Fill(w.stone, {-2, 0, 3}, {2, 4, 3});
    w.AddPlayer({0.5f, 0.4f, 0});
    w.Step();
    EXPECT_EQ(w.builder->GetCursor(true), Vector3i(0, 2, 3));
    EXPECT_EQ(w.builder->GetCursor(false), Vector3i(0, 2, 2));
}

TEST(Builder, RemovesWithEmptyHandsOnly) {
    for (const std::string weapon : {"no", "Axe"}) {
        BuildingWorld w;
        w.Fill(w.stone, {-2, 0, -2}, {2, 0, 4});
        w.AddPlayer({0, 0.5f, 0});
        w.Step();
        // The hands start empty; take the item once they have started.
        w.engine.scene().FindWithTag("Hand")->GetComponent<PlayerCOntr>()->name_weapon = weapon;
        w.Look(0, 45);  // the eye 1.6 above the floor's top sees it at z 1.6
        w.Click(0);
        const bool removed = weapon == "no";
        EXPECT_EQ(w.map->GetBlock(0, 0, 2).IsEmpty(), removed) << weapon;
        EXPECT_EQ(w.builder->removedCount(), removed ? 1 : 0);
        EXPECT_FALSE(w.map->GetBlock(0, 0, 1).IsEmpty());
    }
}

TEST(Builder, PlacesInFrontOfTheSurfaceUnlessThePlayerIsThere) {
    struct Case {
        const char* what;
        float pitch;
        Vector3i cell;
        bool placed;
    };
    const Case cases[] = {
        {"wall ahead", 0, {0, 2, 2}, true},
        {"floor under the feet (lower sphere)", 90, {0, 1, 0}, false},
        {"ceiling over the head (upper sphere)", -90, {0, 2, 0}, false},
    };
    for (const Case& c : cases) {
        BuildingWorld w;
        w.Fill(w.stone, {-2, 0, -2}, {2, 0, 4});  // floor, top at 0.5
        w.Fill(w.stone, {-2, 1, 3}, {2, 3, 3});   // wall, near face at z 2.5
        w.Fill(w.stone, {-2, 3, -2}, {2, 3, 2});  // ceiling, underside at 2.5
        w.AddPlayer({0, 0.5f, 0});
        w.builder->SetSelectedBlock(w.glass);
        w.Step();
        w.Look(0, c.pitch);
        w.Click(1);
        const BlockData stored = w.map->GetBlock(c.cell);
        EXPECT_EQ(stored.GetBlock() == w.glass, c.placed) << c.what;
        EXPECT_EQ(w.builder->placedCount(), c.placed ? 1 : 0) << c.what;
        // Facing +z, the front texture turns towards the player.
        if (c.placed) {
            EXPECT_EQ(stored.GetDirection(), BlockDirection::Z_MINUS) << c.what;
        }
    }
}

TEST(Builder, PlacementWithoutASelectionOpensThePickerAndStoresNothing) {
    BuildingWorld w;
    w.Fill(w.stone, {-2, 0, 3}, {2, 4, 3});
    w.AddGame({0, 0.4f, 0});
    auto* picker = w.gui->GetComponent<InventoryGUI>();
    ASSERT_NE(picker, nullptr);
    w.Step();
    ASSERT_FALSE(picker->show);
    w.Click(1);
    EXPECT_TRUE(w.map->GetBlock(0, 2, 2).IsEmpty());
    EXPECT_EQ(w.builder->placedCount(), 0);
    EXPECT_TRUE(picker->show) << "the place button with nothing chosen opens the block picker";
    EXPECT_TRUE(w.engine.input().cursorVisible);
}

TEST(Builder, DirectionFacesThePlayer) {
    // The placed block's direction is taken from the reverse of the player's forward.
    struct Case {
        glm::vec3 forward;
        BlockDirection placed;
    };
    const Case cases[] = {
        {{0, 0, 1}, BlockDirection::Z_MINUS},        {{0, 0, -1}, BlockDirection::Z_PLUS},
        {{1, 0, 0}, BlockDirection::X_MINUS},        {{-1, 0, 0}, BlockDirection::X_PLUS},
        {{1, 0, 1}, BlockDirection::Z_MINUS},  // a tie goes to z
        {{-0.6f, 0, 0.8f}, BlockDirection::Z_MINUS}, {{0.8f, 0, -0.6f}, BlockDirection::X_MINUS},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Builder::GetDirection(-c.forward), c.placed) << c.forward.x << " " << c.forward.z;
    // A zero component counts as positive.
    EXPECT_EQ(Builder::GetDirection({0, 0, 0}), BlockDirection::Z_PLUS);
    EXPECT_EQ(Builder::GetDirection({-0.0f, 0, -0.0f}), BlockDirection::Z_PLUS);
}

// Records the training flags at the moment an edit asks for a chunk rebuild, which happens inside
// the map's editing entry, after the cell is stored.
struct FlagsDuringEdit {
    static inline bool seen = false;
    static inline bool destroyFlag = false;
    static inline bool setFlag = false;
    static ChunkRendererBase* Record(const Vector3i&, Map&, Chunk&) {
        if (!seen) {
            destroyFlag = PigTrainSpawn::block_destroy_train;
            setFlag = PigTrainSpawn::block_set_train;
        }
        seen = true;
        return nullptr;
    }
};

TEST(Builder, ReportsEditsToTheTrainingScene) {
    for (const std::string scene : {"Train", "Game"}) {
        ResetProcessState();
        const auto previous = ChunkRendererBase::factory;
        ChunkRendererBase::factory = &FlagsDuringEdit::Record;
        BuildingWorld w(scene);
        w.Fill(w.stone, {-2, 0, 3}, {2, 4, 4});
        w.AddPlayer({0, 0.4f, 0});
        w.builder->SetSelectedBlock(w.glass);
        w.Step();
        const bool train = scene == "Train";

        FlagsDuringEdit::seen = false;
        w.Click(0);
        EXPECT_TRUE(FlagsDuringEdit::seen);
        EXPECT_EQ(FlagsDuringEdit::destroyFlag, train)
            << scene << ": raised before the map changed";
        EXPECT_FALSE(PigTrainSpawn::block_set_train);

        FlagsDuringEdit::seen = false;
        w.Click(1);
        EXPECT_TRUE(FlagsDuringEdit::seen);
        EXPECT_FALSE(FlagsDuringEdit::setFlag)
            << scene << ": raised only after the block is stored";
        EXPECT_EQ(PigTrainSpawn::block_set_train, train) << scene;
        EXPECT_EQ(w.map->GetBlock(0, 2, 3).GetBlock(), w.glass);
        ChunkRendererBase::factory = previous;
    }
    PigTrainSpawn::block_destroy_train = PigTrainSpawn::block_set_train = false;
}

TEST(Builder, ControlKeysLogTheLightOfThePointedCell) {
    BuildingWorld w;
    w.Fill(w.stone, {-2, 0, 3}, {2, 4, 3});
    w.map->GetSunLightmap().SetSunHeight(10, 0, 2);  // shade both columns so stored levels show
    w.map->GetSunLightmap().SetSunHeight(10, 0, 3);
    w.map->GetSunLightmap().SetLight(12, Vector3i(0, 2, 2));
    w.map->GetLightmap().SetLight(7, Vector3i(0, 2, 2));
    w.map->GetSunLightmap().SetLight(3, Vector3i(0, 2, 3));
    w.map->GetLightmap().SetLight(4, Vector3i(0, 2, 3));
    w.AddPlayer({0, 0.4f, 0});
    w.Step();
    engine::Log::Clear();
    w.Key(Key::LeftControl);
    w.Step();
    w.Key(Key::RightControl);
    w.Step();
    const std::vector<std::string> expected = {"Sun  12  Light 7", "Sun 3  Light 4"};
    EXPECT_EQ(engine::Log::Lines(), expected);
}

// The report counted every press: a placement that the map refused (here below the world, under
// a ceiling at y 0) counted as placed.
TEST(Builder, OnlyBlocksThatArePlacedAreCounted) {
    BuildingWorld w;
    w.Fill(w.stone, {-2, 0, -2}, {2, 0, 2});
    w.AddPlayer({0, -4.0f, 0});
    w.builder->SetSelectedBlock(w.glass);
    w.Look(0, -90);  // straight up at the ceiling's underside
    w.Step();
    w.Click(1);
    EXPECT_TRUE(w.map->GetBlock(0, -1, 0).IsEmpty());
    EXPECT_EQ(w.engine.CollectReportFields()["edits"]["placed"], 0);
}

TEST(Builder, EditCountsGoToTheRunReport) {
    BuildingWorld w;
    w.Fill(w.stone, {-2, 0, 3}, {2, 4, 5});
    w.AddPlayer({0, 0.4f, 0});
    w.builder->SetSelectedBlock(w.glass);
    w.Step();
    w.Click(0);
    w.Click(0);
    w.Click(1);
    EXPECT_EQ(w.engine.CollectReportFields()["edits"],
              nlohmann::json({{"removed", 2}, {"placed", 1}}));
    w.engine.scene().Destroy(w.player);
    w.Step();
    EXPECT_TRUE(w.engine.CollectReportFields()["edits"].is_null());
}

}  // namespace
