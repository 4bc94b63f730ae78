#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Screen.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/GUI.h"
#include "platform/gui/Image.h"
#include "platform/gui/LoadingScreen.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Engine.h"

using engine::Engine;
using engine::ScriptedInput;

namespace {

struct UIFixture {
    Engine engine{Engine::Options{.seed = 1, .settingsPath = "/tmp/blockisle-ui-test.settings"}};
    std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
    engine::GameObject* canvas = nullptr;
    UIFixture() {
        engine::Screen::SetSize(1280, 720);
        engine.input().AddSource(script);
        canvas = engine.scene().Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>()->referenceHeight = 360;  // two pixels per unit
    }
    engine::GameObject* Child(const char* name, engine::GameObject* parent) {
        auto* o = engine.scene().Create(name, &parent->transform());
        o->AddComponent<engine::RectTransform>();
        return o;
    }
    void Pointer(long frame, bool down, float x, float y) {
        ScriptedInput::Event e;
        e.frame = frame;
        e.kind = ScriptedInput::Event::Kind::Pointer;
        e.down = down;
        e.x = x;
        e.y = y;
        script->Add(e);
    }
};

TEST(RetainedUI, RectanglesFollowAnchorsPivotAndCanvasScale) {
    UIFixture f;
    // A bar anchored at the top-left corner, growing to the right from its left edge.
    auto* bar = f.Child("HP", f.canvas);
    auto* rt = bar->GetComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0.5f};
    rt->anchoredPosition = {10, 20};
    rt->sizeDelta = {300, 20};
    EXPECT_EQ(rt->ScreenRect(), engine::Rect(20, 20, 600, 40));
    // A child stretched over its parent.
    auto* fill = f.Child("fill", bar);
    fill->GetComponent<engine::RectTransform>()->Fill();
    EXPECT_EQ(fill->GetComponent<engine::RectTransform>()->ScreenRect(), rt->ScreenRect());
}

TEST(RetainedUI, CanvasDrawsActiveImagesAndTextsParentsFirst) {
    UIFixture f;
    auto* panel = f.Child("panel", f.canvas);
    panel->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
    auto* label = f.Child("label", panel);
    label->AddComponent<engine::Text>()->text = "Meat 3";
    auto* hidden = f.Child("hidden", panel);
    hidden->AddComponent<engine::Text>()->text = "secret";
    hidden->SetActive(false);
    auto* clear = f.Child("clear", panel);
    clear->AddComponent<engine::Image>()->color = {1, 1, 1, 0};  // fully transparent: nothing drawn
    f.engine.Run(1);
    const auto& cmds = engine::GUI::drawList().commands();
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].kind, engine::GUIDrawCommand::Kind::Fill);
    EXPECT_EQ(cmds[1].text, "Meat 3");
    EXPECT_FLOAT_EQ(cmds[1].fontSize, 32.0f);
}

TEST(RetainedUI, ButtonRunsItsActionsOnATapInsideOnly) {
    UIFixture f;
    auto* b = f.Child("Bed_Button", f.canvas);
    auto* rt = b->GetComponent<engine::RectTransform>();
    rt->sizeDelta = {50, 25};  // 100 x 50 pixels around the centre (640, 360)
    auto* button = b->AddComponent<engine::Button>();
    int presses = 0;
    button->AddListener([&] { ++presses; });
    f.Pointer(1, true, 650, 370);
    f.Pointer(2, false, 660, 372);  // tap inside: one press
    f.Pointer(4, true, 100, 100);
    f.Pointer(5, false, 650, 370);  // began outside: nothing
    f.Pointer(7, true, 650, 370);
    f.Pointer(8, false, 900, 370);  // slid off: nothing
    f.engine.Run(10);
    EXPECT_EQ(presses, 1);
    button->interactable = false;
    f.Pointer(11, true, 650, 370);
    f.Pointer(12, false, 650, 370);
    f.engine.Run(3);
    EXPECT_EQ(presses, 1);
}

TEST(LoadingScreen, ShowsNameAndColumnsAndUncapsFramesUntilDone) {
    UIFixture f;
    int columns = 12;
    auto* screen = f.engine.scene().Create("loading")->AddComponent<engine::LoadingScreen>();
    screen->progress = [&] { return columns; };
    f.engine.Run(1);
    EXPECT_TRUE(engine::Screen::uncappedFrameRate);
    EXPECT_TRUE(engine::GUI::drawList().HasText("Blockisle"));
    EXPECT_TRUE(engine::GUI::drawList().HasText("12 / 45"));
    EXPECT_FLOAT_EQ(screen->fraction(), 12.0f / 45.0f);
    columns = 45;
    f.engine.Run(2);
    EXPECT_FALSE(screen->enabled());
    EXPECT_FALSE(engine::Screen::uncappedFrameRate);
    EXPECT_FALSE(engine::GUI::drawList().HasText("Blockisle"));
}

}  // namespace
