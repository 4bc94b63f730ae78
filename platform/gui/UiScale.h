#pragma once

namespace engine {

// The size of a point in the GUI's pixels, for sizes that must stay usable on every screen
// (touch targets of at least 44 points, a readable cross-hair). Where the display's density is
// known the GUI already works in points; otherwise a point is a 400th of the screen's shorter
// side, so a phone's screen of 360 to 430 points wide comes out near one pixel per point and a
// larger window scales up. Never less than one pixel.
class UiScale {
  public:
    static float Points();
    static float Points(float width, float height, float dpiScale);
};

}  // namespace engine
