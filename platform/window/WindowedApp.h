#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FrameStats.h"
#include "platform/render/gl/Renderer.h"
#include "platform/render/gl/WorldTarget.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/FramePacer.h"
#include "platform/window/DebugOverlay.h"
#include "platform/window/Window.h"

namespace engine {

class ImGuiLayer;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool fullScreen = false;
    // SDL's offscreen video driver: a GL context with no display (screenshots, CI).
    bool offscreen = false;
    // No sound device is opened; sounds play silently.
    bool mute = false;
    // An OpenGL ES 3.0 context (the browser's WebGL2).
    bool es = false;
};

// Runs an engine in a window: SDL events go to the registered listeners (input sources), each
// frame steps the engine, draws the scene and the GUI and shows it. Keys of the window itself:
// F2 saves a screenshot to the pictures folder, F3 shows the debug overlay, F11 full screen.
// While it lives it owns the engine's drawing and GUI hooks.
class WindowedApp {
  public:
    static std::unique_ptr<WindowedApp> Create(Engine& engine, const WindowOptions& options,
                                               std::string& error);
    ~WindowedApp();
    WindowedApp(const WindowedApp&) = delete;
    WindowedApp& operator=(const WindowedApp&) = delete;

    // Plays paced frames (PacedFrame) until the window closes, the engine asks to quit, `stop`
    // returns true or `frames` frames have run (all when negative). Returns the frames run. With
    // `stats`, every frame's times are measured into it (a frame that closed the window too).
    long Run(long frames = -1, const std::function<bool()>& stop = nullptr,
             FrameStats* stats = nullptr);
    // One frame of `dt` seconds. With `present` false the picture stays in the back buffer, to be
    // read by SaveScreenshot before the next frame. False once the window was closed.
    bool Frame(float dt, bool present = true);
    // One frame paced against the wall clock (FramePacer): while a loading card hides the world,
    // frames run back to back with a steady 60 Hz frame time and about one in every 16 ms is
    // drawn and shown; the others run every step but the drawing (the GUI's logic too).
    bool PacedFrame();
    // One frame as the pacer decided it: drawn and shown, or run without drawing.
    bool Frame(const FramePacer::Frame& frame);
    // Writes the frame drawn last (not yet presented) as a PNG.
    bool SaveScreenshot(const std::string& path, std::string& error);
    // The frame drawn last as RGBA bytes, rows from the top.
    std::vector<uint8_t> ReadPixels(int& width, int& height);

    Window& window() { return *window_; }
    Renderer& renderer() { return renderer_; }
    DebugOverlay& overlay() { return overlay_; }

    // $XDG_PICTURES_DIR, ~/Pictures or the data folder, with a time-stamped name.
    static std::string DefaultScreenshotPath();

  private:
    explicit WindowedApp(Engine& engine);
    void DrawGUI();
    void ApplyCursor();

    Engine& engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<ImGuiLayer> imgui_;
    Renderer renderer_;
    WorldTarget worldTarget_;
    DebugOverlay overlay_;
    FramePacer pacer_;
    // False in a frame that runs without drawing.
    bool drawing_ = true;
    bool vsyncWanted_ = true;
    bool screenshotRequested_ = false;
    int listener_ = 0;
};

// Renders `frames` frames of `frameTime` seconds off-screen at `width` x `height` and writes the
// last one to `path` as a PNG. False with a reason when no GL context can be had or the file
// cannot be written. With `stats`, every frame's times are measured into it.
bool Screenshot(Engine& engine, const std::string& path, int width, int height, int frames,
                std::string& error, float frameTime = 1.0f / 60.0f, FrameStats* stats = nullptr);

}  // namespace engine
