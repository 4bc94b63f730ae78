#include "platform/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/Screen.h"

namespace engine {
namespace {

bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// True when SDL was left to pick its own video driver (neither SDL_VIDEODRIVER nor the hint set).
[[maybe_unused]] bool DriverLeftToSdl() {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !(hint && *hint) && !EnvSet("SDL_VIDEODRIVER");
}

}  // namespace

std::unique_ptr<Window> Window::Create(const Options& options, std::string& error) {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // With no display SDL would fall back to a driver that shows nothing and the game would run
    // unseen; a windowed start says so instead. A chosen driver (offscreen, kmsdrm) is respected.
#ifdef __EMSCRIPTEN__
    const bool sdlPicks = false;  // the browser's canvas is the display
#else
    const bool sdlPicks = DriverLeftToSdl();
#endif
    if (sdlPicks && !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) {
        error = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver();
        sdlPicks && driver &&
        (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"))) {
        error =
            std::string("no display found (SDL reached none and fell back to '") + driver + "')";
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        options.es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!w->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    if (epoxy_gl_version() < (options.es ? 30 : 33)) {
        error = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version());
        return nullptr;
    }
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    w->glVersion_ = std::string(version ? version : "?") + " on " + (renderer ? renderer : "?");
    w->fullScreen_ = options.fullScreen;
    Screen::SetFullScreenFlag(w->fullScreen_);
    w->SetVsync(options.vsync);
    w->UpdateSize();
    return w;
}

Window::~Window() {
    if (previousFrame_) {
        MakeCurrent();
        glDeleteSync(previousFrame_);
    }
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

void Window::UpdateSize() {
    int w = 0, h = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
    drawableWidth_ = w;
    drawableHeight_ = h;
    // The GUI works in window points, the unit of pointer events; the scene is drawn at the
    // full drawable resolution of a high-density display.
    Screen::SetSize(ww > 0 ? ww : w, wh > 0 ? wh : h);
    Screen::SetDpiScale(ww > 0 ? float(w) / float(ww) : 1.0f);
}

bool Window::PollEvents() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          e.window.event == SDL_WINDOWEVENT_RESIZED))
            UpdateSize();
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
            SetFullScreen(!fullScreen_);
        // Copy: a listener may add or remove listeners.
        auto listeners = listeners_;
        for (auto& [id, f] : listeners) f(e);
    }
    return open;
}

void Window::SwapBuffers() {
    // An off-screen surface ignores the swap; the flush keeps the driver from piling up frames.
    glFlush();
    SDL_GL_SwapWindow(window_);
#ifndef __EMSCRIPTEN__  // the browser paces its frames itself and allows no waiting
    if (previousFrame_) glDeleteSync(previousFrame_);
    previousFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
#endif
}

void Window::WaitForPreviousFrame() {
    if (!previousFrame_) return;
    // A second at most: a stuck driver should slow the game, not freeze it.
    glClientWaitSync(previousFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
    glDeleteSync(previousFrame_);
    previousFrame_ = nullptr;
}

void Window::SetVsync(bool on) {
    if (vsyncSet_ && on == vsync_) return;
    // Adaptive vsync first, where the driver has it; plain vsync otherwise.
    if (on) {
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    vsync_ = on;
    vsyncSet_ = true;
}

void Window::SetFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullScreen_ = on;
    Screen::SetFullScreenFlag(fullScreen_);
    UpdateSize();
}

int Window::AddEventListener(EventListener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Window::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

void Window::MakeCurrent() {
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
}

}  // namespace engine
