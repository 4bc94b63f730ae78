#include "platform/input/ScriptedInput.h"
#include "platform/input/sdl/TouchControls.h"

#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"

namespace engine {
namespace {

using Control = TouchControls::Control;

// Touch events carry positions as fractions of the window.
SDL_Event Finger(Uint32 type, SDL_FingerID id, glm::vec2 pixel, glm::vec2 screen, Uint32 ms = 0) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.timestamp = ms;
    e.tfinger.fingerId = id;
    e.tfinger.x = pixel.x / screen.x;
    e.tfinger.y = pixel.y / screen.y;
    return e;
}

struct TouchFixture : ::testing::Test {
    glm::vec2 screen{1280, 720};
    TouchControls tc{1280, 720};

    glm::vec2 CentreOf(Control c) const {
        for (const auto& w : tc.Widgets())
            if (w.control == c) return w.centre;
        return {-1, -1};
    }
    float RadiusOf(Control c) const {
        for (const auto& w : tc.Widgets())
            if (w.control == c) return w.radius;
        return 0;
    }
    void Down(SDL_FingerID id, glm::vec2 p, Uint32 ms = 0) {
        EXPECT_TRUE(tc.HandleEvent(Finger(SDL_FINGERDOWN, id, p, screen, ms)));
    }
    void Move(SDL_FingerID id, glm::vec2 p) {
        tc.HandleEvent(Finger(SDL_FINGERMOTION, id, p, screen));
    }
    void Up(SDL_FingerID id) { tc.HandleEvent(Finger(SDL_FINGERUP, id, {0, 0}, screen)); }
    InputFrame Poll() {
        InputFrame f;
        tc.Poll(0, f);
        return f;
    }
};

TEST(TouchControlsLayout, FitsTheScreenWithoutOverlapsAndScalesWithIt) {
    const glm::vec2 sizes[] = {{1280, 720}, {720, 1280}, {2560, 1440}, {320, 240}};
    for (glm::vec2 s : sizes) {
        TouchControls tc(s.x, s.y);
        const auto widgets = tc.Widgets();
        ASSERT_EQ(widgets.size(), 6u);
        for (size_t i = 0; i < widgets.size(); ++i) {
            const auto& w = widgets[i];
            EXPECT_GE(w.centre.x - w.radius, 0) << s.x << "x" << s.y << " widget " << i;
            EXPECT_LE(w.centre.x + w.radius, s.x) << s.x << "x" << s.y << " widget " << i;
            EXPECT_GE(w.centre.y - w.radius, 0) << s.x << "x" << s.y << " widget " << i;
            EXPECT_LE(w.centre.y + w.radius, s.y) << s.x << "x" << s.y << " widget " << i;
            for (size_t j = 0; j < i; ++j)
                EXPECT_GT(glm::length(w.centre - widgets[j].centre), w.radius + widgets[j].radius)
                    << s.x << "x" << s.y << " widgets " << j << " and " << i;
            // Every button can be hit at its centre.
            EXPECT_EQ(tc.ControlAt(w.centre), w.control);
        }
        EXPECT_LT(widgets[0].centre.x, s.x / 2);  // the stick is on the left
    }
    TouchControls small(1280, 720), big(2560, 1440);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(big.Widgets()[i].radius, 2 * small.Widgets()[i].radius);
        EXPECT_FLOAT_EQ(big.Widgets()[i].centre.x, 2 * small.Widgets()[i].centre.x);
    }
}

TEST_F(TouchFixture, StickGivesDeflectionLimitedToOne) {
    const glm::vec2 c = CentreOf(Control::MoveStick);
    const float r = RadiusOf(Control::MoveStick);
    Down(1, c + glm::vec2(r * 0.5f, 0));
    InputFrame f = Poll();
    EXPECT_NEAR(f.axes["Horizontal"], 0.5f, 1e-5f);
    EXPECT_NEAR(f.axes["Vertical"], 0.0f, 1e-5f);
    Move(1, c + glm::vec2(0, -3 * r));  // far above the centre: full forward
    f = Poll();
    EXPECT_NEAR(f.axes["Horizontal"], 0.0f, 1e-5f);
    EXPECT_NEAR(f.axes["Vertical"], 1.0f, 1e-5f);
    EXPECT_NEAR(tc.stickKnob().centre.y, c.y - r, 1e-3f);
    Up(1);
    EXPECT_EQ(Poll().axes["Vertical"], 0.0f);
}

TEST_F(TouchFixture, SeveralFingersWorkAtOnce) {
    const glm::vec2 stick = CentreOf(Control::MoveStick);
    const glm::vec2 look(900, 200);
    ASSERT_EQ(tc.ControlAt(look), Control::LookArea);
    Down(1, stick + glm::vec2(0, -RadiusOf(Control::MoveStick)));
    Down(2, look);
    Down(3, CentreOf(Control::Jump));
    Down(4, CentreOf(Control::Use));
    Move(2, look + glm::vec2(72, -36));
    InputFrame f = Poll();
    EXPECT_NEAR(f.axes["Vertical"], 1.0f, 1e-5f);
    const float perPixel = tc.lookSpeed / 720.0f;
    EXPECT_NEAR(f.axes["Mouse X"], 72 * perPixel, 1e-4f);
    EXPECT_NEAR(f.axes["Mouse Y"], 36 * perPixel, 1e-4f);  // dragging up looks up
    EXPECT_TRUE(f.buttonsHeld.count("Jump"));
    EXPECT_TRUE(f.pointerHeld[0]);
    EXPECT_FALSE(f.pointerHeld[1]);
    // The look delta is used up; held controls stay held.
    f = Poll();
    EXPECT_EQ(f.axes["Mouse X"], 0.0f);
    EXPECT_TRUE(f.buttonsHeld.count("Jump"));
    // With the cursor freed by a menu, drags do not look.
    Input facade;
    tc.facade = &facade;
    Move(2, look + glm::vec2(144, -36));
    EXPECT_EQ(Poll().axes["Mouse X"], 0.0f);
    facade.cursorLock = Input::CursorLock::Locked;
    Move(2, look);
    EXPECT_LT(Poll().axes["Mouse X"], 0.0f);
    // A finger keeps the control it first touched even when it slides onto another one.
    Move(3, CentreOf(Control::Place));
    f = Poll();
    EXPECT_TRUE(f.buttonsHeld.count("Jump"));
    EXPECT_FALSE(f.pointerHeld[1]);
}

TEST_F(TouchFixture, ButtonsMapToPointersKeysAndJump) {
    Down(1, CentreOf(Control::Place));
    Down(2, CentreOf(Control::Picker));
    Down(3, CentreOf(Control::Pause));
    InputFrame f = Poll();
    EXPECT_TRUE(f.pointerHeld[1]);
    EXPECT_EQ(f.keysPressed, (std::set<Key>{Key::E, Key::Escape}));
    EXPECT_TRUE(Poll().keysPressed.empty());  // keys only in the frame they were touched
    // A tap that ends before the next frame still counts for that frame.
    Down(4, CentreOf(Control::Jump));
    Up(4);
    EXPECT_TRUE(Poll().buttonsHeld.count("Jump"));
    EXPECT_FALSE(Poll().buttonsHeld.count("Jump"));
}

TEST_F(TouchFixture, ShownByATouchAndHiddenAfterAWhileOfKeyboardUse) {
    EXPECT_FALSE(tc.visible());
    EXPECT_EQ(tc.alpha(), 0.0f);
    Down(1, {900, 200}, 1000);
    Up(1);
    EXPECT_TRUE(tc.visible());
    EXPECT_GT(tc.alpha(), 0.0f);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    for (Uint32 ms : {2000u, 5000u, 9999u}) {
        key.key.timestamp = ms;
        EXPECT_FALSE(tc.HandleEvent(key));
        EXPECT_TRUE(tc.visible()) << ms;
    }
    key.key.timestamp = 10000;  // eight seconds of keyboard use since it began
    tc.HandleEvent(key);
    EXPECT_FALSE(tc.visible());
    // A touch shows them again and starts the count afresh.
    Down(1, {900, 200}, 20000);
    key.key.timestamp = 21000;
    tc.HandleEvent(key);
    EXPECT_TRUE(tc.visible());
}

TEST_F(TouchFixture, MouseDrivesTheControlsOnlyWhenAsked) {
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    const glm::vec2 jump = CentreOf(Control::Jump);
    click.button.x = static_cast<Sint32>(jump.x);
    click.button.y = static_cast<Sint32>(jump.y);
    EXPECT_FALSE(tc.HandleEvent(click));
    EXPECT_FALSE(Poll().buttonsHeld.count("Jump"));

    tc.mouseDrivesControls = true;
    EXPECT_TRUE(tc.HandleEvent(click));
    EXPECT_TRUE(tc.visible());
    EXPECT_TRUE(Poll().buttonsHeld.count("Jump"));
    click.type = SDL_MOUSEBUTTONUP;
    EXPECT_TRUE(tc.HandleEvent(click));
    EXPECT_FALSE(Poll().buttonsHeld.count("Jump"));
}

TEST(TouchControlsScreen, FollowsTheEnginesScreenSize) {
    Screen::SetSize(720, 1280);
    TouchControls tc;
    EXPECT_EQ(tc.lookArea().max, glm::vec2(720, 1280));
    Screen::SetSize(1920, 1080);
    InputFrame f;
    tc.Poll(0, f);
    EXPECT_EQ(tc.lookArea().max, glm::vec2(1920, 1080));
    Screen::SetSize(1280, 720);
}

TEST_F(TouchFixture, DrawsItsButtonsOnlyWhileShown) {
    GUI::BeginFrame();
    tc.DrawGUI();
    EXPECT_TRUE(GUI::drawList().commands().empty());
    Down(1, CentreOf(Control::Jump));
    tc.DrawGUI();
    int images = 0;
    for (const auto& c : GUI::drawList().commands())
        if (c.kind == GUIDrawCommand::Kind::Image) ++images;
    EXPECT_EQ(images, 13);  // stick base and five buttons (rim and disc each), the stick's knob
    EXPECT_TRUE(GUI::drawList().HasText("Jump"));
    EXPECT_EQ(GUI::color, glm::vec4(1.0f));  // the tint is put back
}

TEST_F(TouchFixture, FingersPressTheGuiWhileAMenuFreesTheCursor) {
    Input facade;
    tc.facade = &facade;
    facade.cursorVisible = true;  // the picker or the pause screen is up
    const glm::vec2 onJump = CentreOf(Control::Jump);
    Down(1, onJump);  // over a game button, but the menu takes it
    InputFrame f = Poll();
    EXPECT_TRUE(f.pointerHeld[0]);
    EXPECT_FALSE(f.buttonsHeld.count("Jump"));
    ASSERT_TRUE(f.pointerValid);
    EXPECT_EQ(glm::vec2(f.pointerX, f.pointerY), onJump);
    Move(1, {400, 300});
    Up(1);
    f = Poll();
    EXPECT_FALSE(f.pointerHeld[0]);  // released where the finger left: a click there
    EXPECT_EQ(glm::vec2(f.pointerX, f.pointerY), glm::vec2(400, 300));
    // The pause button still closes the menu.
    Down(2, CentreOf(Control::Pause));
    EXPECT_EQ(Poll().keysPressed, (std::set<Key>{Key::Escape}));
    Up(2);
    // Back in the game the same spot jumps again.
    facade.cursorVisible = false;
    Down(3, onJump);
    f = Poll();
    EXPECT_TRUE(f.buttonsHeld.count("Jump"));
    EXPECT_FALSE(f.pointerHeld[0]);
}

}  // namespace
}  // namespace engine

namespace {

using engine::TouchControls;

TEST(TouchControlsLayout, EveryTargetIsAtLeast44PointsOnAPhone) {
    for (glm::vec2 s : {glm::vec2(390, 844), glm::vec2(844, 390)}) {
        TouchControls tc(s.x, s.y);
        for (const auto& w : tc.Widgets()) {
            EXPECT_GE(2 * w.radius, TouchControls::kMinTargetPoints) << s.x << "x" << s.y;
            // The hit area is the whole disc.
            EXPECT_EQ(tc.ControlAt(w.centre + glm::vec2(w.radius * 0.95f, 0)), w.control);
        }
    }
    // Smaller by choice, still never below the least size.
    TouchControls small(390, 844);
    small.sizeScale = 0.3f;
    for (const auto& w : small.Widgets()) EXPECT_GE(2 * w.radius, TouchControls::kMinTargetPoints);
}

TEST(TouchControlsScript, ScriptedFingersDriveTheStickAndButtons) {
    auto tc = std::make_shared<TouchControls>(390, 844);
    std::string error;
    auto script = engine::ScriptedInput::Parse(
        R"({"events": [{"frame": 1, "touch": true, "id": 7, "x": 86, "y": 758, "down": true},
                       {"frame": 2, "touch": true, "id": 7, "x": 86, "y": 600},
                       {"frame": 3, "touch": true, "id": 7, "down": false},
                       {"frame": 3, "touch": true, "id": 8, "x": 31, "y": 31, "down": true}]})",
        error);
    ASSERT_TRUE(script) << error;
    script->onTouch = [tc](const engine::ScriptedInput::Event& e) {
        tc->Touch(e.finger, e.touchDown, glm::vec2(e.x.value_or(0), e.y.value_or(0)));
    };
    auto poll = [&](long frame) {
        engine::InputFrame f;
        script->Poll(frame, f);
        tc->Poll(frame, f);
        return f;
    };
    EXPECT_FALSE(tc->visible());
    poll(0);
    EXPECT_NEAR(poll(1).axes["Vertical"], 0.0f, 0.01f);
    EXPECT_TRUE(tc->visible());
    EXPECT_NEAR(poll(2).axes["Vertical"], 1.0f, 1e-4f);  // dragged up past the rim: full ahead
    const engine::InputFrame last = poll(3);
    EXPECT_EQ(last.axes.at("Vertical"), 0.0f);
    EXPECT_TRUE(last.keysPressed.count(engine::Key::Escape));  // the pause button

    for (const char* bad : {R"({"events": [{"frame": 0, "touch": true, "x": 1, "y": 2}]})",
                            R"({"events": [{"frame": 0, "touch": true, "id": 1, "down": true}]})",
                            R"({"events": [{"frame": 0, "touch": true, "id": 1, "key": "E"}]})"})
        EXPECT_FALSE(engine::ScriptedInput::Parse(bad, error)) << bad;
}

}  // namespace
