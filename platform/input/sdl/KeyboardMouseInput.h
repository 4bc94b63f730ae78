#pragma once

#include <optional>
#include <set>

#include <SDL2/SDL_events.h>

#include "platform/input/Input.h"
#include "platform/input/InputSource.h"
#include "platform/input/Key.h"

namespace engine {

// Desktop input: W A S D and the arrows drive "Horizontal" / "Vertical", Space is "Jump", mouse
// motion drives "Mouse X" / "Mouse Y" while the cursor is locked, the left and right buttons are
// pointers 0 and 1, and every key the game knows is passed on as pressed in the frame it went down.
//
// Events arrive between frames through HandleEvent; Poll hands the accumulated state to the frame.
// A press that is released again before the next frame still shows as held for that one frame,
// so a quick tap is never lost.
class KeyboardMouseInput : public InputSource {
  public:
    // Look-axis units per pixel of mouse motion: with the look sensitivity of 5 one pixel turns a
    // quarter of a degree, so a sweep across a 1440-pixel-wide screen turns the player all round.
    static constexpr float kDefaultMouseScale = 0.05f;

    // `facade` tells whether the cursor is locked; without one the mouse always looks.
    explicit KeyboardMouseInput(const Input* facade = nullptr) : facade_(facade) {}

    // Returns true when the event was keyboard or mouse input this source used.
    bool HandleEvent(const SDL_Event& event);
    void Poll(long frame, InputFrame& into) override;
    // The mouse look: mouseScale from its default and the tuning's mouseLook.
    void Tune(const InputTuning& tuning) override;

    // Forgets everything held, as when the window loses the keyboard focus.
    void ReleaseAll();

    float mouseScale = kDefaultMouseScale;
    // When the on-screen controls are driven by the mouse (desktop testing), clicks belong to them.
    bool mouseButtonsEnabled = true;

    // SDL key code to the game's key, or none for keys the game has no name for.
    static std::optional<Key> KeyFromSdl(SDL_Keycode code);

  private:
    enum Held { kLeft, kRight, kUp, kDown, kJump, kHeldCount };
    static std::optional<Held> HeldFromScancode(SDL_Scancode code);
    bool MouseLooks() const;
    void Press(Held h);

    const Input* facade_;
    bool held_[kHeldCount] = {};
    bool tapped_[kHeldCount] = {};  // went down since the last poll
    bool pointerHeld_[2] = {};
    bool pointerTapped_[2] = {};
    std::set<Key> keysPressed_;
    float mouseDx_ = 0, mouseDy_ = 0;
    std::optional<float> pointerX_, pointerY_;
};

}  // namespace engine
