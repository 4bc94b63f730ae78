#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Handle.h"
#include "platform/core/Rect.h"
#include "platform/scene/Component.h"

namespace engine {
class RectTransform;
}

// Keeps a piece of the survival HUD (this object's RectTransform) clear of the touch controls.
// The inventory panel, anchored at the bottom centre, sits at the bottom edge in landscape, where
// the controls keep to the corners, and above them in portrait, where they span the width of the
// screen. The bars, anchored at the top left, start right of the pause button. The panel's
// buttons stand in one row where the room is wide enough, and otherwise, closed up to those
// that show, in as few even rows as fit its width, so they never shrink below a fingertip; where
// even rows do not hold them all, in one row that scrolls sideways.
class SurvivalPanelDock : public engine::Component {
  public:
    enum class Place { Panel, Bars };
    static constexpr float kMargin = 8.0f;  // UI units
    // How far the touch controls reach up from the bottom edge and in from the top-left corner,
    // as fractions of the shorter side (the place button's top edge and the pause button's right
    // edge, with a little air).
    static constexpr float kControlsHeight = 0.5f;
    static constexpr float kPauseWidth = 0.14f;
    // How far the bottom corners' controls reach in from the sides (the use button's inner edge)
    // and the block picker's button in from the top-right corner, with a little air.
    static constexpr float kCornerReach = 0.45f;
    static constexpr float kPickerReach = 0.18f;

    // The panel's buttons, squares `kSlotGap` apart, in their order, and the backdrop that
    // frames them `kBackRim` wider on every side (UI units).
    static constexpr float kSlotSize = 56.0f, kSlotGap = 6.0f, kBackRim = 4.0f;

    // The track over a row that scrolls, and the thumb in it that shows which part is in view.
    static constexpr float kTrack = 5.0f;

    Place place = Place::Panel;
    std::vector<engine::Handle<engine::RectTransform>> slots;
    engine::Handle<engine::RectTransform> back, track, thumb;

    // How many of `buttons` stand in each row in a room of `room` UI units: all in one where they
    // fit its width or more rows would not fit its height, else as few even rows as fit.
    static int Columns(int buttons, glm::vec2 room);

    // How many of the buttons show (a weapon's slot shows once the weapon is found).
    int Shown() const;

    // Where the buttons do not all fit (a tiny screen), the row shows `window()` of them from
    // `first()` on; Scroll moves that view by whole buttons, as far as it goes.
    bool scrolls() const { return window_ < count_; }
    int first() const { return first_; }
    int window() const { return window_; }
    void Scroll(int by);

    void Awake() override { Update(); }
    void Update() override;

    // The screen area (pixels) the piece may take at any UI scale: the bars the top half, short of
    // the picker's button; the panel the bottom half, between the corners' controls in landscape
    // (as they are now, when the touch controls show).
    engine::Rect Room(float width, float height) const;
    // What the piece must not cover inside its room: the touch controls that show, the
    // cross-hair, and for the bars the chosen block's slot at the top centre.
    std::vector<engine::Rect> KeepClearOf() const;

  private:
    // Sets the bars' length for their place (`left`, `top` to `bottom`, pixels) and their
    // object's size to what they cover (UI units).
    void FitBars(float left, float top, float bottom, float scale);
    // The shortest a bar gets: its label still shows in it.
    static constexpr float kLeastBar = 72.0f;
    // Lays the buttons out in rows that fit `room` UI units and sizes the panel and its backdrop.
    void Arrange(glm::vec2 room);
    int first_ = 0, window_ = 0, count_ = 0;
};
