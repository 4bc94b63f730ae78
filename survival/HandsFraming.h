#pragma once

#include "platform/scene/Component.h"

// Places the hands (this object, a child of the camera) at the lower right of the view, pulled
// in on narrow portrait screens so the held item stays in sight, and in landscape right of the
// survival panel's buttons.
class HandsFraming : public engine::Component {
  public:
    static constexpr float kDepth = 0.6f;
    static constexpr float kRight = 0.3f;
    static constexpr float kDown = 0.28f;
    // How far the held item reaches left of the hands' place on screen, in screen heights.
    static constexpr float kItemReach = 0.2f;

    void Update() override;
};
