#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;
struct __GLsync;

namespace engine {

// The game's SDL window with its OpenGL 3.3 core context. With SDL's offscreen video driver
// (SDL_VIDEODRIVER=offscreen) the same code gets a context with no display, for screenshots.
class Window {
  public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool vsync = true;
        bool fullScreen = false;
        bool hidden = false;
        std::string title = "Blockisle";
        // An OpenGL ES 3.0 context instead (what a phone or web build gets).
        bool es = false;
    };

    // None when no window or no GL 3.3 context can be had; `error` says why.
    static std::unique_ptr<Window> Create(const Options& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands every pending event to the listeners, keeps Screen's size current and toggles full
    // screen on F11. False once the window was asked to close.
    bool PollEvents();
    void SwapBuffers();
    // Returns once the GL has finished the frame shown last, so that at most one frame is queued
    // when the next one is drawn. A driver that renders on the CPU (Mesa's llvmpipe) otherwise
    // queues every frame the game submits faster than its threads rasterise them, and holds on
    // to that memory (hundreds of megabytes here) until the context goes: an off-screen
    // surface's swap, or a display's without vsync, waits for nothing.
    void WaitForPreviousFrame();
    // Makes this window's GL context the current one.
    void MakeCurrent();
    void SetVsync(bool on);
    bool vsync() const { return vsync_; }
    void SetFullScreen(bool on);
    bool fullScreen() const { return fullScreen_; }

    // Size of the GL drawable in pixels (larger than the window on high-density displays).
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }

    using EventListener = std::function<void(const SDL_Event&)>;
    // Input sources and the GUI backend receive every SDL event in the order they registered.
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

    SDL_Window* sdlWindow() const { return window_; }
    void* glContext() const { return context_; }
    const std::string& glVersion() const { return glVersion_; }

  private:
    Window() = default;
    void UpdateSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    __GLsync* previousFrame_ = nullptr;  // signalled once the GL has finished the last frame
    bool vsync_ = true;
    bool vsyncSet_ = false;  // the swap interval has been set at least once
    bool fullScreen_ = false;
    int drawableWidth_ = 0, drawableHeight_ = 0;
    std::string glVersion_;
    std::vector<std::pair<int, EventListener>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
