#pragma once

#include <vector>

#include "platform/core/Rect.h"
#include "platform/scene/Component.h"

// Keeps a piece of the survival HUD (this object's RectTransform) clear of the touch controls.
// The inventory panel, anchored at the bottom centre, sits at the bottom edge in landscape, where
// the controls keep to the corners, and above them in portrait, where they span the width of the
// screen. The bars, anchored at the top left, start right of the pause button.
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

    Place place = Place::Panel;

    void Awake() override { Update(); }
    void Update() override;

    // The screen area (pixels) the piece may take at any UI scale: the bars the top half, short of
    // the picker's button; the panel the bottom half, between the corners' controls in landscape
    // (as they are now, when the touch controls show).
    engine::Rect Room(float width, float height) const;
    // What the piece must not cover inside its room: the touch controls that show, and for the
    // bars the chosen block's slot at the top centre.
    std::vector<engine::Rect> KeepClearOf() const;
};
