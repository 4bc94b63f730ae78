#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "options/Options.h"
#include "options/OptionsScreen.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/gui/GUIStyle.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Engine.h"

namespace {

using engine::ScriptedInput;

// The screen open in an empty scene, driven by scripted pointer, keys and buttons.
struct ScreenFixture : ::testing::Test {
    void SetUp() override {
        Options::Current().ResetToDefaults();
        engine::Screen::SetSize(1280, 720);
        e.input().AddSource(script);
        e.RegisterScene("Empty", [](engine::Scene&) {});
        e.LoadScene("Empty");
        screen = OptionsScreen::Open(e.scene());
        e.Step(1 / 60.f);
    }
    void TearDown() override {
        if (OptionsScreen::IsOpen()) screen->Close();
        e.Step(1 / 60.f);
        Options::Current().ResetToDefaults();
    }
    void Add(ScriptedInput::Event ev) {
        ev.frame = e.frameCount();
        script->Add(ev);
    }
    void Press(engine::Key key) {
        ScriptedInput::Event ev;
        ev.kind = ScriptedInput::Event::Kind::Key;
        ev.key = key;
        Add(ev);
        e.Step(1 / 60.f);
    }
    void Click(glm::vec2 at) {
        ScriptedInput::Event ev;
        ev.kind = ScriptedInput::Event::Kind::Pointer;
        ev.pointer = 0;
        ev.down = true;
        ev.x = at.x;
        ev.y = at.y;
        Add(ev);
        e.Step(1 / 60.f);
        ev.down = false;
        Add(ev);
        e.Step(1 / 60.f);
    }
    // Centres of the texts drawn in the last GUI pass, in drawing order.
    std::vector<glm::vec2> Where(const std::string& text) const {
        std::vector<glm::vec2> out;
        for (const auto& c : engine::GUI::drawList().commands())
            if (c.kind == engine::GUIDrawCommand::Kind::Text && c.text == text)
                out.push_back(c.rect.center());
        return out;
    }

    engine::Engine e{{.seed = 1, .settingsPath = "/dev/null"}};
    std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
    OptionsScreen* screen = nullptr;
};

TEST_F(ScreenFixture, PointerButtonsChangeOptionsAtOnce) {
    ASSERT_GE(Where(">").size(), 2u);  // rows below the fold are left out until scrolled to
    ASSERT_EQ(Where("Near (island)").size(), 1u);
    Click(Where(">")[0]);
    EXPECT_EQ(Options::Current().viewDistance(), 1);
    Click(Where(">")[0]);
    EXPECT_EQ(Options::Current().viewDistance(), 2);
    e.Step(1 / 60.f);  // the value is drawn before its button hears the click
    EXPECT_EQ(Where("32 blocks").size(), 1u);  // two columns of 16 blocks all round
    Click(Where("<")[1]);
    EXPECT_FLOAT_EQ(Options::Current().fov(), 55.0f);
    ASSERT_GE(Where("Off").size(), 1u);
    Click(Where("Off")[0]);
    EXPECT_TRUE(Options::Current().invertLook());

    Click(Where("Reset to defaults")[0]);
    EXPECT_EQ(Options::Current().viewDistance(), 0);
    EXPECT_FALSE(Options::Current().invertLook());
    Click(Where("Back")[0]);
    EXPECT_FALSE(OptionsScreen::IsOpen());
}

TEST_F(ScreenFixture, KeysAndTheControllerMoveTheHighlightAndChangeIt) {
    Press(engine::Key::DownArrow);  // to the field of view
    Press(engine::Key::RightArrow);
    EXPECT_FLOAT_EQ(Options::Current().fov(), 65.0f);
    Press(engine::Key::UpArrow);
    Press(engine::Key::UpArrow);  // wraps round to "Back"
    EXPECT_EQ(screen->focus, OptionsScreen::kBackFocus);

    // A stick held to one side steps once, then repeats.
    screen->focus = Options::kViewDistance;
    ScriptedInput::Event stick;
    stick.kind = ScriptedInput::Event::Kind::Axis;
    stick.name = "Horizontal";
    stick.value = 1;
    Add(stick);
    e.Step(1 / 60.f);
    EXPECT_EQ(Options::Current().viewDistance(), 1);
    for (int i = 0; i < 20; ++i) e.Step(1 / 60.f);  // a third of a second
    EXPECT_EQ(Options::Current().viewDistance(), 1);
    for (int i = 0; i < 6; ++i) e.Step(1 / 60.f);
    EXPECT_EQ(Options::Current().viewDistance(), 2);
    stick.value = 0;
    Add(stick);
    e.Step(1 / 60.f);

    // Jump (A) toggles a switch.
    screen->focus = Options::kShowFps;
    ScriptedInput::Event jump;
    jump.kind = ScriptedInput::Event::Kind::Button;
    jump.name = "Jump";
    jump.down = true;
    Add(jump);
    e.Step(1 / 60.f);
    EXPECT_TRUE(Options::Current().showFps());
    e.Step(1 / 60.f);  // held: once only
    EXPECT_TRUE(Options::Current().showFps());

    Press(engine::Key::Escape);
    EXPECT_FALSE(OptionsScreen::IsOpen());
}

TEST(OptionsScreenLayout, FitsPhonesInBothOrientationsWithFingerSizedTargets) {
    struct Size {
        float w, h, ui;
    };
    for (const Size s : {Size{1280, 720, 1}, Size{844, 390, 1}, Size{390, 844, 1},
                         Size{390, 844, 2}, Size{844, 390, 0.5f}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h) + " ui " +
                     std::to_string(s.ui));
        const auto l = OptionsScreen::LayoutFor(s.w, s.h, s.ui);
        EXPECT_GE(l.panel.x, 0);
        EXPECT_LE(l.panel.xMax(), s.w);
        EXPECT_LE(l.back.yMax(), s.h);
        EXPECT_GE(l.back.height, 44);
        EXPECT_GE(l.list.height, l.rowHeight);  // at least one row shows; the rest scroll
        for (int i = 0; i < Options::kKeyCount; ++i) {
            EXPECT_GE(l.Raise(i).height, 40);
            EXPECT_GE(l.Lower(i).x, 0);
            EXPECT_LE(l.Raise(i).xMax(), l.list.width);
            const float label =
                engine::GUIStyle::MeasureText(Options::Describe(Options::Key(i)).label, l.fontSize)
                    .x;
            EXPECT_LE(label + 8, l.Lower(i).x) << Options::Describe(Options::Key(i)).label;
        }
    }
}

}  // namespace
