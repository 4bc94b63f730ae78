#pragma once

#include "platform/Component.h"

// Keeps the inventory panel (this object's RectTransform, anchored at the bottom centre) clear of
// the touch controls: at the bottom edge in landscape, where the controls sit in the corners,
// and above them in portrait, where they span the width of the screen.
class SurvivalPanelDock : public engine::Component {
  public:
    static constexpr float kMargin = 8.0f;  // UI units
    // The touch controls reach this far up from the bottom edge, as a fraction of the shorter
    // side (the place button's top edge, plus a little air).
    static constexpr float kControlsHeight = 0.5f;

    void Update() override;
};
