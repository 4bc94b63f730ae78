#pragma once

namespace engine {

// The size the 3D world is drawn at. A phone's screen has far more pixels than its GPU can shade
// at a steady frame rate, so the world may be drawn smaller and scaled up to the screen, while
// the interface is drawn at the screen's full size and stays sharp. The size is the screen's
// drawable size held under a pixel count (where one is set: the browser), times the player's
// render scale on each side.
class WorldResolution {
  public:
    struct Size {
        int width;
        int height;
        bool operator==(const Size&) const = default;
    };
    static constexpr float kMinScale = 0.25f;

    // The world's size on a `screen` of that many pixels; never below one pixel a side, never
    // above the screen. A `pixelCap` of 0 or less sets no cap.
    static Size For(Size screen, float scale, long pixelCap);
    // The same with the settings below.
    static Size For(Size screen) { return For(screen, scale, pixelCap); }

    // The player's render scale (1: the full size).
    static inline float scale = 1.0f;
    // The most pixels the world is drawn with before the scale; 0: as many as the screen has.
    static inline long pixelCap = 0;
    // What the last drawn frame used, for the run report; zero before the first.
    static inline Size lastWorld{0, 0};
    static inline Size lastScreen{0, 0};

    // Back to a fresh process's values.
    static void Reset();
};

}  // namespace engine
