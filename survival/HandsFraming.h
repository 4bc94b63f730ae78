#pragma once

#include "platform/scene/Component.h"

// Places the hands (this object, a child of the camera) at the lower right of the view, pulled
// in on narrow portrait screens so the held item stays in sight.
class HandsFraming : public engine::Component {
  public:
    static constexpr float kDepth = 0.6f;
    static constexpr float kRight = 0.3f;
    static constexpr float kDown = 0.28f;

    void Update() override;
};
