#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "building/BlockSlotGUI.h"
#include "flow/GameOverCanvas.h"
#include "options/Options.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Engine.h"
#include "scenes/MenuScene.h"
#include "survival/SurvivalPanelDock.h"
#include "tests/survival/SurvivalWorld.h"

namespace {

using Commands = std::vector<engine::GUIDrawCommand>;

// What one screen draws at a screen size with the player's UI scale.
using Shows = std::function<Commands()>;

Commands Drawn() {
    return engine::GUI::drawList().commands();
}

Commands Menu() {
    engine::Engine e({.seed = 1, .settingsPath = "/dev/null"});
    RegisterMenuScene(e);
    e.LoadScene("Menu");
    e.Step(1 / 60.f);
    return Drawn();
}

Commands Pause() {
    BuildingWorld w;
    w.AddGame({0, 0.4f, 0});
    w.Step();
    w.Key(engine::Key::Escape);
    w.Step(2);
    return Drawn();
}

Commands GameOver() {
    engine::Engine e({.seed = 1, .settingsPath = "/dev/null"});
    e.RegisterScene("Game", [](engine::Scene& scene) {
        scene.Create("GameOver")->AddComponent<GameOverCanvas>();
    });
    e.LoadScene("Game");
    e.Step(1 / 60.f);
    return Drawn();
}

Commands Playing() {
    SurvivalWorld w;
    w.Step();
    return Drawn();
}

const engine::GUIDrawCommand* Find(const Commands& drawn, const std::string& text) {
    for (const auto& c : drawn)
        if (c.kind == engine::GUIDrawCommand::Kind::Text && c.text == text) return &c;
    return nullptr;
}

struct Size {
    int w, h;
};
constexpr Size kSizes[] = {{1280, 720}, {844, 390}, {390, 844}};

// Every size at 0.5, 1 and 2: `check` gets what was drawn at each of the three scales.
void AtEveryScale(const Shows& show, const std::function<void(Size, const Commands[3])>& check) {
    for (const Size size : kSizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        engine::Screen::SetSize(size.w, size.h);
        Commands drawn[3];
        const float scales[3] = {0.5f, 1.0f, 2.0f};
        for (int i = 0; i < 3; ++i) {
            Options::Current().Set(Options::kUiScale, scales[i]);
            drawn[i] = show();
        }
        check(size, drawn);
    }
    Options::Current().ResetToDefaults();
    engine::Screen::SetSize(1280, 720);
}

void ExpectOnScreen(Size size, const Commands& drawn) {
    for (const auto& c : drawn) {
        EXPECT_GE(c.rect.x, -0.5f) << c.text;
        EXPECT_GE(c.rect.y, -0.5f) << c.text;
        EXPECT_LE(c.rect.xMax(), size.w + 0.5f) << c.text;
        EXPECT_LE(c.rect.yMax(), size.h + 0.5f) << c.text;
    }
}

TEST(UiScale, MenuPauseAndGameOverGrowAndShrinkWithItAndStayOnScreen) {
    struct Screen {
        const char* name;
        Shows show;
        const char* button;  // a button's text
    };
    const Screen screens[] = {{"menu", Menu, "Options"},
                              {"pause", Pause, "Quit to menu"},
                              {"game over", GameOver, "Watch video to revive"}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        AtEveryScale(s.show, [&](Size size, const Commands drawn[3]) {
            const engine::GUIDrawCommand* b[3];
            for (int i = 0; i < 3; ++i) {
                ExpectOnScreen(size, drawn[i]);
                b[i] = Find(drawn[i], s.button);
                ASSERT_NE(b[i], nullptr);
                EXPECT_GE(b[i]->rect.height, 30.0f);  // a fingertip, less the text's padding
                EXPECT_GE(b[i]->fontSize, 10.0f);
            }
            EXPECT_LT(b[0]->fontSize, b[1]->fontSize);
            EXPECT_GT(b[2]->fontSize, b[1]->fontSize);
            EXPECT_LT(b[0]->rect.width, b[1]->rect.width);
            EXPECT_GT(b[2]->rect.width, b[1]->rect.width);
        });
    }
}

TEST(UiScale, TheCrossHairAndTheHudFollowItAndTheHudKeepsClearOfTheTouchControls) {
    AtEveryScale(Playing, [](Size size, const Commands drawn[3]) {
        float crossHair[3], health[3];
        for (int i = 0; i < 3; ++i) {
            ExpectOnScreen(size, drawn[i]);
            ASSERT_NE(Find(drawn[i], "+"), nullptr);
            crossHair[i] = Find(drawn[i], "+")->fontSize;
            ASSERT_NE(Find(drawn[i], "Health"), nullptr);
            health[i] = Find(drawn[i], "Health")->fontSize;
        }
        EXPECT_LT(crossHair[0], crossHair[1]);
        EXPECT_GT(crossHair[2], crossHair[1]);
        // The bars grow with it: beside the chosen block's slot when held sideways, under it
        // when held upright.
        EXPECT_GT(health[2], health[1]);
        // Smaller only down to the fingertip size of the panel's buttons, which phones are at.
        EXPECT_LE(health[0], health[1]);
        if (size.w == 1280) {
            EXPECT_LT(health[0], health[1]);
        }

        const float side = static_cast<float>(std::min(size.w, size.h));
        for (int i = 0; i < 3; ++i) {
            // The panel: every picture in the lower half of the screen.
            float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f;
            for (const auto& c : drawn[i])
                if (c.kind == engine::GUIDrawCommand::Kind::Image && c.rect.y > size.h * 0.5f) {
                    x0 = std::min(x0, c.rect.x);
                    x1 = std::max(x1, c.rect.xMax());
                    y0 = std::min(y0, c.rect.y);
                }
            ASSERT_LT(x0, x1);
            if (size.w > size.h) {  // between the stick and the use button
                EXPECT_GE(x0, 0.43f * side);
                EXPECT_LE(x1, size.w - 0.43f * side);
            } else {  // above the controls
                EXPECT_LE(size.h - y0, size.h * 0.5f);
            }
            // The bars end short of the block picker's button in the top-right corner, and of
            // the chosen block's slot at the top centre, or lie under it.
            const engine::Rect bars = Find(drawn[i], "Health")->rect;
            EXPECT_LE(bars.xMax(), size.w - 0.16f * side);
            for (const engine::Rect& slot : BlockSlotGUI::Areas())
                EXPECT_TRUE(bars.xMax() <= slot.x || slot.xMax() <= bars.x ||
                            bars.y >= slot.yMax() ||
                            Find(drawn[i], "Hunger")->rect.yMax() <= slot.y);
        }
    });
}

}  // namespace
