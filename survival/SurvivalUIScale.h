#pragma once

#include <vector>

#include "platform/core/Rect.h"
#include "platform/scene/Component.h"

namespace engine {
class Canvas;
}

// Scales the canvas on its object by the screen's shorter side, so the HUD keeps its size
// relative to the screen in portrait and landscape: one UI unit per pixel on a 720-pixel-high
// desktop window, and never below kMinScale, which keeps bars and buttons readable and
// touchable on small phone screens. The player's UI scale multiplies that, brought down where
// needed so that everything the canvas draws stays on screen and each docked piece stays in its
// room (SurvivalPanelDock::Room); a smaller UI scale also stops at kMinScale.
class SurvivalUIScale : public engine::Component {
  public:
    static constexpr float kReferenceSide = 720.0f;
    static constexpr float kMinScale = 0.8f;

    // The UI scale for a screen of this size, as designed.
    static float ScaleFor(float width, float height);

    void Awake() override { Apply(false); }
    void Update() override { Apply(true); }

  private:
    // Finding the largest scale that fits walks the whole HUD many times, so its result is kept
    // for the screen size and UI scale it was found for; from the first frame on the HUD is
    // complete; a slot that shows (a weapon found) can widen a closed-up panel, so the count of
    // those that show is kept too.
    void Apply(bool keep);
    // Sets the canvas to `scale` (pixels per UI unit), places the docked pieces for it and tells
    // whether everything drawn fits.
    bool SetAndCheck(engine::Canvas& canvas, float scale) const;
    float keptWidth_ = -1, keptHeight_ = -1, keptWanted_ = -1, keptScale_ = 1;
    // The touch controls' areas it was found for: grown or shrunk, they change the room.
    std::vector<engine::Rect> keptAreas_;
    int keptShown_ = -1;
};
