#pragma once

namespace engine {

// The size of the screen as the GUI and pointer events see it: window points, which are pixels
// except on high-density displays (where the scene is drawn at dpiScale times as many). The
// windowed backend updates it on every resize; headless runs keep the size they were given
// (1280 x 720 unless set).
class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Pixels per logical point (2 on a high-density display).
    static float dpiScale() { return dpiScale_; }
    static bool fullScreen() { return fullScreen_; }

    static void SetSize(int width, int height);
    static void SetDpiScale(float scale) { dpiScale_ = scale > 0 ? scale : 1.0f; }
    static void SetFullScreenFlag(bool on) { fullScreen_ = on; }

    // While set, the window draws as fast as it can instead of waiting for the display (the
    // loading screen sets it so the world builds at full speed).
    static inline bool uncappedFrameRate = false;
    // While set, an opaque full-screen card hides the world, so the world is not drawn.
    static inline bool worldHidden = false;

  private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline float dpiScale_ = 1.0f;
    static inline bool fullScreen_ = false;
};

}  // namespace engine
