#pragma once

namespace engine {

// Paces the frames of a run on a display: the frame time each frame hands the engine, and whether
// it is drawn and shown. While a loading card hides the world nothing on screen changes faster
// than a display shows it, so frames run back to back and only about one in every 16 ms of wall
// time is drawn; the others run every step of the frame except the drawing. Those hidden frames
// are each given the frame time of a steady 60 Hz display, whatever their wall time: the loading
// then goes through exactly the frames and game time a headless run goes through, so a seed
// gives the same world on every machine (the time-driven parts of the game, such as the
// weather's start, would otherwise draw their random numbers at other frames). The day's clock
// waits for the loading card, so no daylight passes behind it. Every other frame is drawn and
// given the wall time since the previous frame began.
class FramePacer {
  public:
    static constexpr float kHiddenFrameTime = 1.0f / 60.0f;
    static constexpr double kHiddenShowInterval = 0.016;

    struct Frame {
        float deltaTime = kHiddenFrameTime;
        bool draw = true;
    };

    // The frame that begins at `nowSeconds` (a monotonic clock), with `worldHidden` telling
    // whether a loading card covers the world as it begins.
    Frame Next(double nowSeconds, bool worldHidden);

  private:
    bool started_ = false;
    double lastBegin_ = 0;
    double lastShown_ = 0;
};

}  // namespace engine
