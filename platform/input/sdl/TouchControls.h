#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <SDL2/SDL_events.h>
#include <glm/glm.hpp>

#include "platform/input/Input.h"
#include "platform/input/InputSource.h"
#include "platform/input/Key.h"

namespace engine {

// The on-screen controls of a touch screen: a move stick on the left, a look area on the right
// half, and round buttons for jump ("Jump"), use (pointer 0), place (pointer 1), the block picker
// (key E) and pause (key Escape). Any number of fingers work at once; each finger belongs to the
// control it first touched until it lifts.
//
// The layout follows the screen size: sizes are fractions of the shorter side, so the controls
// keep their proportions in portrait and landscape. The controls show themselves when a touch
// arrives and hide after a while of keyboard and mouse use. DrawGUI() paints them with the
// immediate-mode GUI; Widgets(), lookArea() and alpha() tell any other painter what to draw.
class TouchControls : public InputSource {
  public:
    // GuiPointer is no on-screen control: while a menu or window frees the cursor, a finger that
    // lands anywhere but the picker and pause buttons presses the GUI there, as pointer 0.
    enum class Control { MoveStick, Jump, Use, Place, Picker, Pause, LookArea, GuiPointer };
    struct Widget {
        Control control;
        glm::vec2 centre;  // pixels, origin top left
        float radius;
        bool pressed;
        const char* label;
    };
    struct Rect {
        glm::vec2 min, max;
    };

    // Keyboard and mouse use for this long after the last touch hides the controls.
    static constexpr uint32_t kHideAfterMs = 8000;
    // Look-axis units for a drag across the shorter side of the screen: at the look sensitivity
    // of 5 such a drag turns 120 degrees.
    static constexpr float kDefaultLookSpeed = 24.0f;
    static constexpr float kAlpha = 0.45f, kPressedAlpha = 0.85f;

    // Follows the engine's screen size, in the GUI's pixels.
    TouchControls();
    // A fixed screen size in pixels.
    TouchControls(float screenWidth, float screenHeight);

    void SetScreenSize(float width, float height);
    // Returns true when the event was used by the controls (fingers, or mouse clicks when
    // `mouseDrivesControls` is set) and should not reach other sources.
    bool HandleEvent(const SDL_Event& event);
    void Poll(long frame, InputFrame& into) override;
    // The look speed from its default and the tuning's touchLook; size and opacity multipliers.
    void Tune(const InputTuning& tuning) override;

    bool visible() const { return visible_; }
    void SetVisible(bool on);
    float alpha() const { return visible_ ? std::min(opacity * opacityScale, 1.0f) : 0.0f; }

    // The move stick's base first, then the buttons; the stick's knob is stickKnob().
    std::vector<Widget> Widgets() const;
    Widget stickKnob() const;
    Rect lookArea() const;
    // The control under a point in pixels (buttons before the stick before the look area).
    std::optional<Control> ControlAt(glm::vec2 pixel) const;
    // The stick's deflection: x right, y up, length at most 1.
    glm::vec2 stickValue() const;

    // Draws the controls (nothing while hidden); call from an OnGUI.
    void DrawGUI() const override;
    // The boxes of the controls that show and take taps now.
    std::vector<engine::Rect> ScreenAreas() const override;

    // Lets the left mouse button act as one finger, for trying the controls on a desktop.
    bool mouseDrivesControls = false;
    // Takes the size from the engine's screen before every event and poll.
    bool followScreen = false;
    // When set, the look area turns the view only while this facade's cursor is locked, so drags
    // over an open menu do not pile up a turn for when it closes; and while its cursor is visible
    // fingers press the GUI (see GuiPointer).
    const Input* facade = nullptr;
    float lookSpeed = kDefaultLookSpeed;
    // Size of every control relative to its normal size, and the opacity of the discs at rest
    // and while pressed. No control is ever smaller than kMinTargetPoints across.
    float sizeScale = 1.0f;
    float opacity = kAlpha;
    float pressedOpacity = kPressedAlpha;
    static constexpr float kMinTargetPoints = 44.0f;

    // A finger given by id and position in pixels: `down` true lands it, false lifts it, none
    // moves it (scripted touches come this way).
    void Touch(int64_t id, std::optional<bool> down, glm::vec2 pixel);
    // The player's multiplier on the controls' opacity (the size has sizeScale).
    float opacityScale = 1.0f;

  private:
    struct Finger {
        Control control;
        glm::vec2 position;
    };
    static constexpr SDL_FingerID kMouseFinger = -1;

    void FingerDown(SDL_FingerID id, glm::vec2 pixel, uint32_t timestamp);
    void FingerMove(SDL_FingerID id, glm::vec2 pixel);
    void FingerUp(SDL_FingerID id);
    void NoteKeyboardMouse(uint32_t timestamp);
    void SyncScreen();
    bool Held(Control c) const;
    glm::vec2 Centre(Control c) const;
    float Radius(Control c) const;
    glm::vec2 CentreAt(Control c, float scale) const;
    float RadiusAt(Control c, float scale) const;
    // sizeScale, brought down as far as keeps the controls from meeting.
    float EffectiveScale() const;
    bool Inert(Control c) const;

    float width_ = 1280, height_ = 720;
    std::map<SDL_FingerID, Finger> fingers_;
    std::set<Control> tapped_;  // pressed since the last poll, even if already released
    std::vector<Key> keys_;
    glm::vec2 look_{0.0f};
    bool visible_ = false;
    std::optional<uint32_t> keyboardMouseSince_;  // first keyboard or mouse use after a touch
    std::optional<glm::vec2> guiPointer_;         // where the last GUI finger is or was lifted
    struct ScaleCache {
        float width = -1, height = -1, wanted = -1, points = -1, scale = 1;
    };
    mutable ScaleCache cache_;
};

}  // namespace engine
