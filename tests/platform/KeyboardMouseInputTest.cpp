#include "platform/input/sdl/KeyboardMouseInput.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

SDL_Event KeyEvent(bool down, SDL_Scancode scancode, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event Motion(int xrel, int yrel, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = 100;
    e.motion.y = 50;
    e.motion.xrel = xrel;
    e.motion.yrel = yrel;
    return e;
}

SDL_Event Button(bool down, Uint8 button, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.x = 10;
    e.button.y = 20;
    return e;
}

InputFrame PollOnce(KeyboardMouseInput& in) {
    InputFrame f;
    in.Poll(0, f);
    return f;
}

TEST(KeyboardMouseInput, MovementKeysAndArrowsMakeTheAxes) {
    struct Case {
        SDL_Scancode scancode;
        float horizontal, vertical;
    } cases[] = {
        {SDL_SCANCODE_W, 0, 1},     {SDL_SCANCODE_S, 0, -1},    {SDL_SCANCODE_A, -1, 0},
        {SDL_SCANCODE_D, 1, 0},     {SDL_SCANCODE_UP, 0, 1},    {SDL_SCANCODE_DOWN, 0, -1},
        {SDL_SCANCODE_LEFT, -1, 0}, {SDL_SCANCODE_RIGHT, 1, 0},
    };
    for (const Case& c : cases) {
        KeyboardMouseInput in;
        in.HandleEvent(KeyEvent(true, c.scancode, SDLK_UNKNOWN));
        InputFrame f = PollOnce(in);
        EXPECT_EQ(f.axes["Horizontal"], c.horizontal) << c.scancode;
        EXPECT_EQ(f.axes["Vertical"], c.vertical) << c.scancode;
        in.HandleEvent(KeyEvent(false, c.scancode, SDLK_UNKNOWN));
        f = PollOnce(in);
        EXPECT_EQ(f.axes["Horizontal"], 0.0f);
        EXPECT_EQ(f.axes["Vertical"], 0.0f);
    }
    // Opposite keys cancel.
    KeyboardMouseInput in;
    in.HandleEvent(KeyEvent(true, SDL_SCANCODE_A, SDLK_a));
    in.HandleEvent(KeyEvent(true, SDL_SCANCODE_D, SDLK_d));
    EXPECT_EQ(PollOnce(in).axes["Horizontal"], 0.0f);
}

TEST(KeyboardMouseInput, ATapWithinOneFrameStillShowsForThatFrame) {
    KeyboardMouseInput in;
    in.HandleEvent(KeyEvent(true, SDL_SCANCODE_SPACE, SDLK_SPACE));
    in.HandleEvent(KeyEvent(false, SDL_SCANCODE_SPACE, SDLK_SPACE));
    in.HandleEvent(Button(true, SDL_BUTTON_RIGHT));
    in.HandleEvent(Button(false, SDL_BUTTON_RIGHT));
    InputFrame f = PollOnce(in);
    EXPECT_TRUE(f.buttonsHeld.count("Jump"));
    EXPECT_TRUE(f.pointerHeld[1]);
    f = PollOnce(in);
    EXPECT_FALSE(f.buttonsHeld.count("Jump"));
    EXPECT_FALSE(f.pointerHeld[1]);
}

TEST(KeyboardMouseInput, KeysArePressedOnlyInTheFrameTheyWentDownAndNotOnRepeat) {
    KeyboardMouseInput in;
    in.HandleEvent(KeyEvent(true, SDL_SCANCODE_E, SDLK_e));
    in.HandleEvent(KeyEvent(true, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));
    in.HandleEvent(KeyEvent(true, SDL_SCANCODE_LCTRL, SDLK_LCTRL));
    in.HandleEvent(KeyEvent(true, SDL_SCANCODE_7, SDLK_7));
    InputFrame f = PollOnce(in);
    EXPECT_EQ(f.keysPressed, (std::set<Key>{Key::E, Key::Escape, Key::LeftControl, Key::Alpha7}));
    in.HandleEvent(KeyEvent(true, SDL_SCANCODE_E, SDLK_e, /*repeat=*/true));
    EXPECT_TRUE(PollOnce(in).keysPressed.empty());
}

TEST(KeyboardMouseInput, SdlKeyCodesMapToTheGamesKeys) {
    EXPECT_EQ(KeyboardMouseInput::KeyFromSdl(SDLK_e), Key::E);
    EXPECT_EQ(KeyboardMouseInput::KeyFromSdl(SDLK_TAB), Key::Tab);
    EXPECT_EQ(KeyboardMouseInput::KeyFromSdl(SDLK_0), Key::Alpha0);
    EXPECT_EQ(KeyboardMouseInput::KeyFromSdl(SDLK_RCTRL), Key::RightControl);
    EXPECT_EQ(KeyboardMouseInput::KeyFromSdl(SDLK_F12), Key::F12);
    EXPECT_EQ(KeyboardMouseInput::KeyFromSdl(SDLK_CAPSLOCK), std::nullopt);
}

TEST(KeyboardMouseInput, MouseLooksOnlyWhileTheCursorIsLocked) {
    Input facade;
    KeyboardMouseInput in(&facade);
    in.HandleEvent(Motion(10, 4));
    InputFrame f = PollOnce(in);
    EXPECT_EQ(f.axes["Mouse X"], 0.0f);
    EXPECT_TRUE(f.pointerValid);
    EXPECT_EQ(f.pointerX, 100.0f);

    facade.cursorLock = Input::CursorLock::Locked;
    in.HandleEvent(Motion(10, 4));
    in.HandleEvent(Motion(10, 4));
    f = PollOnce(in);
    EXPECT_FLOAT_EQ(f.axes["Mouse X"], 20 * in.mouseScale);
    EXPECT_FLOAT_EQ(f.axes["Mouse Y"], -8 * in.mouseScale);  // moving the mouse down looks down
    EXPECT_EQ(PollOnce(in).axes["Mouse X"], 0.0f);           // deltas do not linger
}

TEST(KeyboardMouseInput, TouchEmulatedMouseEventsAndLostFocusAreHandled) {
    KeyboardMouseInput in;
    EXPECT_FALSE(in.HandleEvent(Button(true, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(in.HandleEvent(Motion(50, 0, SDL_TOUCH_MOUSEID)));
    InputFrame f = PollOnce(in);
    EXPECT_FALSE(f.pointerHeld[0]);
    EXPECT_EQ(f.axes["Mouse X"], 0.0f);

    in.HandleEvent(Button(true, SDL_BUTTON_LEFT));
    in.HandleEvent(KeyEvent(true, SDL_SCANCODE_W, SDLK_w));
    EXPECT_TRUE(PollOnce(in).pointerHeld[0]);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    in.HandleEvent(focus);
    f = PollOnce(in);
    EXPECT_FALSE(f.pointerHeld[0]);
    EXPECT_EQ(f.axes["Vertical"], 0.0f);
}

}  // namespace
}  // namespace engine
