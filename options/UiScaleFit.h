#pragma once

#include <functional>

// The player's UI scale as one screen can take it. A scale below 1 is used as it stands: a smaller
// layout fits wherever the designed one does. Above 1 it comes down to the largest scale at which
// `fits` still holds, but never below 1, so a screen too small for any enlargement keeps the
// designed layout. 1 stays exactly 1, so the designed layout does not move by a pixel.
class UiScaleFit {
  public:
    static float Of(float wanted, const std::function<bool(float scale)>& fits);
    // With the player's own UI scale.
    static float For(const std::function<bool(float scale)>& fits);

    // A text size at a scale: smaller scales stop at a size that can still be read (or at the
    // designed size, when that is smaller already).
    static constexpr float kLeastFont = 10.0f;
    static float Font(float designed, float scale);
};
