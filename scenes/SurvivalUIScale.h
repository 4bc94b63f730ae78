#pragma once

#include "platform/scene/Component.h"

// Scales the canvas on its object by the screen's shorter side, so the HUD keeps its size
// relative to the screen in portrait and landscape: one UI unit per pixel on a 720-pixel-high
// desktop window, and never below kMinScale, which keeps bars and buttons readable and
// touchable on small phone screens.
class SurvivalUIScale : public engine::Component {
  public:
    static constexpr float kReferenceSide = 720.0f;
    static constexpr float kMinScale = 0.8f;

    // The UI scale for a screen of this size.
    static float ScaleFor(float width, float height);

    void Awake() override { Apply(); }
    void Update() override { Apply(); }

  private:
    void Apply();
};
