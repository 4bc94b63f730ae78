#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "BuildingWorld.h"
#include "building/BlockSlotGUI.h"
#include "building/GUIManager.h"
#include "building/GameGUI.h"
#include "building/InventoryGUI.h"
#include "building/PauseGUI.h"

namespace {

using engine::Input;
using engine::Key;

bool Shows(const std::string& text) {
    return engine::GUI::drawList().HasText(text);
}

struct Pointer {
    bool visible;
    Input::CursorLock lock;
};
Pointer ReadPointer(BuildingWorld& w) {
    return {w.engine.input().cursorVisible, w.engine.input().cursorLock};
}

TEST(BlockGUI, EscapePausesAndResumes) {
    BuildingWorld w;
    w.AddGame({0, 0.5f, 0});
    auto* picker = w.gui->GetComponent<InventoryGUI>();
    w.Step(2);
    EXPECT_FALSE(ReadPointer(w).visible);
    EXPECT_EQ(ReadPointer(w).lock, Input::CursorLock::Locked);
    EXPECT_TRUE(Shows("+"));
    w.Key(Key::E);
    w.Step(2);
    ASSERT_TRUE(picker->show);
    ASSERT_TRUE(Shows("Inventory"));

    w.Key(Key::Escape);
    w.Step(2);
    EXPECT_FLOAT_EQ(w.engine.time().timeScale, 0.0001f);
    EXPECT_TRUE(GUIManager::IsPause(w.engine));
    EXPECT_TRUE(ReadPointer(w).visible);
    EXPECT_EQ(ReadPointer(w).lock, Input::CursorLock::None);
    EXPECT_FALSE(picker->show);
    EXPECT_FALSE(Shows("Inventory"));
    EXPECT_FALSE(Shows("+"));
    EXPECT_TRUE(Shows("Paused"));
    EXPECT_TRUE(w.gui->GetComponent<PauseGUI>()->enabled());

    w.Key(Key::Escape);
    w.Step(2);
    EXPECT_FLOAT_EQ(w.engine.time().timeScale, 1.0f);
    EXPECT_TRUE(GUIManager::IsPlaying(w.engine));
    EXPECT_FALSE(ReadPointer(w).visible);
    EXPECT_EQ(ReadPointer(w).lock, Input::CursorLock::Locked);
    EXPECT_TRUE(Shows("+"));
    EXPECT_FALSE(Shows("Paused"));
    EXPECT_FALSE(picker->show);  // stays closed after the pause
    EXPECT_EQ(GUIManager::guimanager(w.engine.scene()), w.gui->GetComponent<GUIManager>());
}

TEST(BlockGUI, PickerOpensWithEOnlyWhileRunning) {
    BuildingWorld w;
    w.AddGame({0, 0.5f, 0});
    auto* picker = w.gui->GetComponent<InventoryGUI>();
    w.Step();
    w.Key(Key::Escape);
    w.Step();
    w.Key(Key::E);
    w.Step(2);
    EXPECT_FALSE(picker->show);
    EXPECT_FALSE(Shows("Inventory"));
    EXPECT_EQ(ReadPointer(w).lock, Input::CursorLock::None);  // E left the pause's pointer alone

    w.Key(Key::Escape);
    w.Step();
    w.Key(Key::E);
    w.Step(2);
    EXPECT_TRUE(picker->show);
    EXPECT_TRUE(ReadPointer(w).visible);
    EXPECT_EQ(ReadPointer(w).lock, Input::CursorLock::None);
    w.Key(Key::E);
    w.Step(2);
    EXPECT_FALSE(picker->show);
    EXPECT_FALSE(ReadPointer(w).visible);
    EXPECT_EQ(ReadPointer(w).lock, Input::CursorLock::Locked);
}

TEST(BlockGUI, TabFreesThePointerWithoutPausing) {
    BuildingWorld w;
    w.AddGame({0, 0.5f, 0});
    w.Step();
    w.Key(Key::Tab);
    w.Step();
    EXPECT_TRUE(ReadPointer(w).visible);
    EXPECT_EQ(ReadPointer(w).lock, Input::CursorLock::None);
    w.Step();
    EXPECT_EQ(ReadPointer(w).lock, Input::CursorLock::None);
    EXPECT_FLOAT_EQ(w.engine.time().timeScale, 1.0f);
    EXPECT_TRUE(Shows("+"));
}

TEST(BlockGUI, PickerListsTheBlockSetInRowsOfEight) {
    BuildingWorld w("Game", 8);  // Stone, Glass and eight more
    w.AddGame({0, 0.5f, 0});
    w.Step();
    w.Key(Key::E);
    w.Step(3);
    const auto images = w.Images();
    ASSERT_EQ(images.size(), 10u);
    std::set<float> rows;
    for (const auto& c : images) rows.insert(c.rect.y);
    ASSERT_EQ(rows.size(), 2u);
    for (size_t i = 0; i < images.size(); ++i) {
        const Block& block = *w.blocks[i];
        EXPECT_EQ(images[i].rect.y, i < 8 ? *rows.begin() : *rows.rbegin()) << i;
        EXPECT_EQ(images[i].uv, block.GetPreviewFace());
        EXPECT_EQ(images[i].texture, block.atlas->material->mainTexture.get());
        EXPECT_FLOAT_EQ(images[i].rect.width, images[0].rect.width);
        EXPECT_FLOAT_EQ(images[i].rect.height, images[i].rect.width);  // square cells
    }
    // The last row keeps eight columns: its two previews sit under the first two.
    EXPECT_FLOAT_EQ(images[8].rect.x, images[0].rect.x);
    EXPECT_FLOAT_EQ(images[9].rect.x, images[1].rect.x);
    EXPECT_LT(images[7].rect.xMax(), 320 + 640);  // eight fit across the window
    EXPECT_GT(images[7].rect.x, images[0].rect.x + 6 * images[0].rect.width);
    EXPECT_FALSE(InventoryGUI::DrawBlock(nullptr, false));
}

TEST(BlockGUI, ClickingAPreviewSelectsItsBlock) {
    BuildingWorld w("Game", 4);
    w.AddGame({0, 0.5f, 0});
    w.Step();
    w.Key(Key::E);
    w.Step(3);
    auto framesAround = [](const engine::Rect& r) {
        int n = 0;
        for (const auto& c : engine::GUI::drawList().commands())
            if (c.kind == engine::GUIDrawCommand::Kind::Frame && c.rect.x <= r.x &&
                c.rect.y <= r.y && c.rect.xMax() >= r.xMax() && c.rect.yMax() >= r.yMax() &&
                c.rect.width < r.width + 20)
                ++n;
        return n;
    };
    const auto images = w.Images();
    ASSERT_EQ(images.size(), 6u);
    EXPECT_EQ(framesAround(images[3].rect), 0);
    // Nothing chosen yet: no cell of the picker is framed, not even the two empty ones (the HUD's
    // chosen-block slot above the picker has a frame of its own).
    ASSERT_EQ(w.builder->GetSelectedBlock(), nullptr);
    int cellFrames = 0;
    for (const auto& c : engine::GUI::drawList().commands())
        cellFrames += c.kind == engine::GUIDrawCommand::Kind::Frame &&
                      c.rect.width >= images[0].rect.width &&
                      c.rect.width < images[0].rect.width + 20 && c.rect.yMax() > images[0].rect.y;
    EXPECT_EQ(cellFrames, 0);

    for (int again = 0; again < 2; ++again) {  // a second click keeps the selection
        w.Click(0, images[3].rect.center());
        EXPECT_EQ(w.builder->GetSelectedBlock(), w.blocks[3].get());
        EXPECT_EQ(framesAround(images[3].rect), 1);
        EXPECT_EQ(framesAround(images[2].rect), 0);
    }
    w.Click(0, images[0].rect.center());
    EXPECT_EQ(w.builder->GetSelectedBlock(), w.stone);
    w.Click(0, {images[0].rect.x - 2, images[0].rect.center().y});  // on the gap beside a cell
    EXPECT_EQ(w.builder->GetSelectedBlock(), w.stone);
}

TEST(BlockGUI, PauseScreenButtonsResumeOrLeaveForTheMenu) {
    for (const bool quit : {false, true}) {
        BuildingWorld w;
        bool menuLoaded = false;
        w.engine.RegisterScene("Menu", [&](engine::Scene&) { menuLoaded = true; });
        w.Fill(w.stone, {-2, 0, 3}, {2, 4, 3});  // a wall under the crosshair
        w.AddGame({0, 0.4f, 0});
        w.Step();
        w.Key(Key::Escape);
        w.Step(2);
        const std::string label = quit ? "Quit to menu" : "Resume";
        glm::vec2 at(-1);
        for (const auto& c : engine::GUI::drawList().commands())
            if (c.kind == engine::GUIDrawCommand::Kind::Text && c.text == label)
                at = c.rect.center();
        ASSERT_GE(at.x, 0) << label;
        w.Click(0, at);
        w.Step();
        EXPECT_FLOAT_EQ(w.engine.time().timeScale, 1.0f) << label;
        EXPECT_EQ(menuLoaded, quit);
        if (!quit) {
            // The press on the button belonged to the pause screen, not to the block tool.
            EXPECT_FALSE(w.map->GetBlock(0, 2, 3).IsEmpty());
            EXPECT_EQ(w.builder->removedCount(), 0);
        }
        if (quit) {
            EXPECT_EQ(w.engine.scene().name(), "Menu");
            EXPECT_TRUE(ReadPointer(w).visible);
        } else {
            EXPECT_FALSE(Shows("Paused"));
            EXPECT_TRUE(Shows("+"));
            EXPECT_EQ(ReadPointer(w).lock, Input::CursorLock::Locked);
        }
    }
}

}  // namespace

namespace {

// The centre of the first drawn text `text`, or none.
std::optional<glm::vec2> TextAt(const std::string& text) {
    for (const auto& c : engine::GUI::drawList().commands())
        if (c.kind == engine::GUIDrawCommand::Kind::Text && c.text == text)
            return glm::vec2(c.rect.x + c.rect.width * 0.5f, c.rect.y + c.rect.height * 0.5f);
    return std::nullopt;
}

TEST(BlockGUI, TheSlotShowsTheChosenBlockAndThePickerNamesBlocksAndClosesWithItsButton) {
    BuildingWorld w;
    Builder* builder = w.AddGame({0, 0.5f, 0});
    w.Step(2);
    EXPECT_TRUE(Shows(BlockSlotGUI::kHint));  // nothing chosen yet: placing would do nothing

    w.Key(Key::E);
    w.Step(2);
    EXPECT_TRUE(Shows("Stone"));
    EXPECT_TRUE(Shows("Glass"));
    const auto glass = TextAt("Glass");
    ASSERT_TRUE(glass);
    w.Click(0, *glass);  // the name sits on its block's cell
    w.Step(3);
    EXPECT_EQ(builder->GetSelectedBlock(), w.glass);
    const auto close = TextAt("Close");
    ASSERT_TRUE(close);
    w.Click(0, *close);
    w.Step(3);
    EXPECT_FALSE(w.gui->GetComponent<InventoryGUI>()->show);
    EXPECT_EQ(ReadPointer(w).lock, Input::CursorLock::Locked);
    EXPECT_FALSE(Shows(BlockSlotGUI::kHint));
    EXPECT_TRUE(Shows("Glass"));  // under the slot now
}

}  // namespace
