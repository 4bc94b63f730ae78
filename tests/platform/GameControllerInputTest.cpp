#include "platform/input/sdl/GameControllerInput.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

SDL_Event AxisEvent(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

SDL_Event ButtonEvent(SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(b);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

struct ControllerFixture : ::testing::Test {
    double now = 10.0;
    GameControllerInput pad;
    ControllerFixture() {
        pad.clock = [this] { return now; };
    }
    InputFrame Poll(double advance) {
        now += advance;
        InputFrame f;
        pad.Poll(0, f);
        return f;
    }
};

TEST(GameControllerDeadZone, RemovesSmallDeflectionAndRescalesTheRest) {
    EXPECT_EQ(GameControllerInput::ApplyDeadZone({0.1f, 0.1f}), glm::vec2(0.0f));
    EXPECT_NEAR(GameControllerInput::ApplyDeadZone({0.6f, 0.0f}).x, 0.5f, 1e-5f);
    EXPECT_NEAR(glm::length(GameControllerInput::ApplyDeadZone({1.0f, 1.0f})), 1.0f, 1e-5f);
}

TEST_F(ControllerFixture, LeftStickMovesRightStickLooksByRate) {
    Poll(0);                                                        // first poll starts the clock
    pad.HandleEvent(AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, -32768));  // pushed forward
    pad.HandleEvent(AxisEvent(SDL_CONTROLLER_AXIS_RIGHTX, 32767));
    InputFrame f = Poll(0.5);
    EXPECT_NEAR(f.axes["Vertical"], 1.0f, 1e-5f);
    EXPECT_NEAR(f.axes["Horizontal"], 0.0f, 1e-5f);
    // The look turns by rate x real time, but a stalled frame is capped.
    EXPECT_NEAR(f.axes["Mouse X"], pad.lookRate * GameControllerInput::kLongestLookStep, 1e-4f);
    f = Poll(0.05);
    EXPECT_NEAR(f.axes["Mouse X"], pad.lookRate * 0.05f, 1e-4f);
    EXPECT_NEAR(f.axes["Mouse Y"], 0.0f, 1e-5f);
}

TEST_F(ControllerFixture, ButtonsAndTriggersMapToTheGamesControls) {
    pad.HandleEvent(ButtonEvent(SDL_CONTROLLER_BUTTON_A, true));
    pad.HandleEvent(ButtonEvent(SDL_CONTROLLER_BUTTON_Y, true));
    pad.HandleEvent(ButtonEvent(SDL_CONTROLLER_BUTTON_START, true));
    pad.HandleEvent(AxisEvent(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000));
    InputFrame f = Poll(0.02);
    EXPECT_TRUE(f.buttonsHeld.count("Jump"));
    EXPECT_FALSE(f.pointerHeld[0]);
    EXPECT_TRUE(f.pointerHeld[1]);
    EXPECT_EQ(f.keysPressed, (std::set<Key>{Key::E, Key::Escape}));
    pad.HandleEvent(ButtonEvent(SDL_CONTROLLER_BUTTON_A, false));
    pad.HandleEvent(ButtonEvent(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true));
    pad.HandleEvent(ButtonEvent(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false));
    f = Poll(0.02);
    EXPECT_FALSE(f.buttonsHeld.count("Jump"));
    EXPECT_TRUE(f.pointerHeld[0]);  // a press released within the frame still counts once
    EXPECT_TRUE(f.keysPressed.empty());
    EXPECT_FALSE(Poll(0.02).pointerHeld[0]);
}

TEST_F(ControllerFixture, RemovingTheControllerReleasesEverything) {
    pad.HandleEvent(ButtonEvent(SDL_CONTROLLER_BUTTON_A, true));
    pad.HandleEvent(AxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    Poll(0.02);
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 42;
    pad.HandleEvent(removed);
    InputFrame f = Poll(0.02);
    EXPECT_FALSE(f.buttonsHeld.count("Jump"));
    EXPECT_EQ(f.axes["Horizontal"], 0.0f);
}

}  // namespace
}  // namespace engine
