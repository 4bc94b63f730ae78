#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/sdl/KeyboardMouseInput.h"
#include "platform/input/sdl/TouchControls.h"

namespace engine {
namespace {

SDL_Event FingerDown(SDL_FingerID id, glm::vec2 pixel) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = id;
    e.tfinger.x = pixel.x / 1280.0f;
    e.tfinger.y = pixel.y / 720.0f;
    return e;
}

// A touch on one of the game's on-screen buttons presses the GUI there, as pointer 0 with its
// position, even where the look area or a control lies beneath; anywhere else it stays with the
// controls.
TEST(GuiAreas, ATouchOnAGameButtonPressesTheButtonNotTheControls) {
    Input facade;  // playing: the cursor hidden and locked
    facade.cursorVisible = false;
    facade.cursorLock = Input::CursorLock::Locked;
    const Rect slot(900, 650, 56, 56);  // over the look area, near the use button
    facade.SetGuiAreas(this, {slot});
    TouchControls tc(1280, 720);
    tc.facade = &facade;

    tc.HandleEvent(FingerDown(1, {920, 670}));
    InputFrame f;
    tc.Poll(0, f);
    EXPECT_TRUE(f.pointerHeld[0]);
    EXPECT_TRUE(f.pointerValid);
    EXPECT_EQ(glm::vec2(f.pointerX, f.pointerY), glm::vec2(920, 670));
    EXPECT_EQ(f.axes["Mouse X"], 0.0f);

    // Lifted: the release is a click on the button; after it the use button is the world's.
    SDL_Event up = FingerDown(1, {920, 670});
    up.type = SDL_FINGERUP;
    tc.HandleEvent(up);
    InputFrame release;
    tc.Poll(1, release);
    EXPECT_FALSE(release.pointerHeld[0]);
    EXPECT_TRUE(release.pointerValid);
    glm::vec2 use(-1.0f);
    for (const auto& w : tc.Widgets())
        if (w.control == TouchControls::Control::Use) use = w.centre;
    tc.HandleEvent(FingerDown(3, use));
    InputFrame press;
    tc.Poll(2, press);
    EXPECT_TRUE(press.pointerHeld[0]);
    EXPECT_FALSE(press.pointerValid);

    facade.ClearGuiAreas(this);
    TouchControls other(1280, 720);
    other.facade = &facade;
    other.HandleEvent(FingerDown(2, {920, 670}));
    InputFrame g;
    other.Poll(0, g);
    EXPECT_FALSE(g.pointerValid);  // a look drag, not a GUI press
}

TEST(GuiAreas, ALockedMouseCursorHasNoScreenPositionToPressButtonsWith) {
    Input facade;
    KeyboardMouseInput in(&facade);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 920;
    motion.motion.y = 670;
    in.HandleEvent(motion);
    facade.SetGuiAreas(this, {Rect(900, 650, 56, 56)});

    facade.cursorLock = Input::CursorLock::Locked;
    InputFrame f;
    in.Poll(0, f);
    EXPECT_FALSE(f.pointerValid);

    facade.cursorLock = Input::CursorLock::None;
    InputFrame g;
    in.Poll(1, g);
    EXPECT_TRUE(g.pointerValid);
    EXPECT_TRUE(facade.IsGuiAt({g.pointerX, g.pointerY}));
}

}  // namespace
}  // namespace engine
