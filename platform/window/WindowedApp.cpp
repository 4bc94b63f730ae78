#include "platform/window/WindowedApp.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/audio/sdl/AudioDevice.h"
#include "platform/core/FileWriter.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/render/WorldResolution.h"
#include "platform/window/ImGuiLayer.h"

namespace engine {

std::unique_ptr<WindowedApp> WindowedApp::Create(Engine& engine, const WindowOptions& options,
                                                 std::string& error) {
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::unique_ptr<WindowedApp> app(new WindowedApp(engine));
    Window::Options wo;
    wo.width = options.width;
    wo.height = options.height;
    wo.vsync = options.vsync && !options.offscreen;
    wo.fullScreen = options.fullScreen;
    wo.es = options.es;
    app->window_ = Window::Create(wo, error);
    if (!app->window_) return nullptr;
    app->vsyncWanted_ = wo.vsync;
    if (!app->renderer_.Init(error)) return nullptr;
    if (!app->worldTarget_.Init(error)) return nullptr;
    app->imgui_ =
        std::make_unique<ImGuiLayer>(app->window_->sdlWindow(), app->window_->glContext());
    app->listener_ = app->window_->AddEventListener(
        [a = app.get()](const SDL_Event& e) { a->imgui_->ProcessEvent(e); });
    AudioDevice::Open(options.mute || options.offscreen);
    engine.time().wallClock = !options.offscreen;
    engine.drawHook = [a = app.get()] {
        if (!a->drawing_) return;
        // The game's own work of this frame ran while the driver finished the last one.
        a->window_->WaitForPreviousFrame();
        if (Screen::worldHidden) {
            glViewport(0, 0, a->window_->drawableWidth(), a->window_->drawableHeight());
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            return;
        }
        // The world at its own size (smaller on a dense screen, or as the player asked), scaled
        // up to the screen; the GUI is drawn after it at the screen's full size.
        const WorldResolution::Size screen{a->window_->drawableWidth(),
                                           a->window_->drawableHeight()};
        const WorldResolution::Size world = WorldResolution::For(screen);
        a->worldTarget_.Begin(world, screen);
        a->renderer_.Render(a->engine_.scene(), world.width, world.height);
        a->worldTarget_.End();
        WorldResolution::lastWorld = world;
        WorldResolution::lastScreen = screen;
    };
    engine.guiHook = [a = app.get()] {
        if (a->drawing_)
            a->DrawGUI();
        else
            a->engine_.CallOnGUI();  // the GUI's logic runs in every frame, drawn or not
    };
    Log::Write("window: OpenGL " + app->window_->glVersion());
    return app;
}

WindowedApp::WindowedApp(Engine& engine) : engine_(engine) {}

WindowedApp::~WindowedApp() {
    // The sound device pulls the mix on its own thread: stop it while everything it reads lives.
    AudioDevice::Close();
    // GL objects of the renderer and ImGui belong to this window's context.
    if (window_) window_->MakeCurrent();
    engine_.drawHook = nullptr;
    engine_.guiHook = nullptr;
    imgui_.reset();
}

void WindowedApp::DrawGUI() {
    imgui_->NewFrame();
    engine_.CallOnGUI();
    imgui_->Paint(GUI::drawList(), renderer_.textures(), 1.0f);
    overlay_.Draw(renderer_, engine_);
    imgui_->Render();
}

void WindowedApp::ApplyCursor() {
    const Input& in = engine_.input();
    // A full-screen ad is closed with the pointer, whatever the game asked for.
    const bool adShown = engine_.ads().covering();
    const bool locked = !adShown && in.cursorLock == Input::CursorLock::Locked;
    if (bool(SDL_GetRelativeMouseMode()) != locked)
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    const int show = ((in.cursorVisible || adShown) && !locked) ? SDL_ENABLE : SDL_DISABLE;
    if (SDL_ShowCursor(SDL_QUERY) != show) SDL_ShowCursor(show);
}

bool WindowedApp::PacedFrame() {
    const double now =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    return Frame(pacer_.Next(now, Screen::worldHidden));
}

bool WindowedApp::Frame(const FramePacer::Frame& frame) {
    if (frame.draw) return Frame(frame.deltaTime, true);
    drawing_ = false;
    const bool open = Frame(frame.deltaTime, false);
    drawing_ = true;
    return open;
}

bool WindowedApp::Frame(float dt, bool present) {
    window_->MakeCurrent();
    const bool open = window_->PollEvents();
    window_->SetVsync(vsyncWanted_ && !Screen::uncappedFrameRate);
    overlay_.NoteFrame(dt);
    engine_.Step(dt);
    ApplyCursor();
    // The window's own keys come through the input layer, so scripted runs can press them too.
    if (engine_.input().GetKeyDown(Key::F3)) overlay_.visible = !overlay_.visible;
    if (engine_.input().GetKeyDown(Key::F2)) screenshotRequested_ = true;
    // An undrawn frame leaves nothing to save; the next drawn one is saved instead.
    if (screenshotRequested_ && drawing_) {
        screenshotRequested_ = false;
        std::string error;
        const std::string path = DefaultScreenshotPath();
        if (SaveScreenshot(path, error))
            Log::Write("screenshot saved to " + path);
        else
            Log::Write("screenshot failed: " + error);
    }
    if (present && drawing_) window_->SwapBuffers();
    return open;
}

long WindowedApp::Run(long frames, const std::function<bool()>& stop, FrameStats* stats) {
    long ran = 0;
    while ((frames < 0 || ran < frames) && !engine_.quitRequested && !(stop && stop())) {
        if (stats) stats->BeginFrame();
        const bool open = PacedFrame();
        if (stats) stats->EndFrame();
        if (!open) break;
        ++ran;
    }
    return ran;
}

std::vector<uint8_t> WindowedApp::ReadPixels(int& width, int& height) {
    window_->MakeCurrent();
    const int w = window_->drawableWidth(), h = window_->drawableHeight();
    width = w;
    height = h;
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom up, PNG rows top down; the picture is opaque.
    std::vector<uint8_t> flipped(pixels.size());
    const size_t row = size_t(w) * 4;
    for (int y = 0; y < h; ++y) {
        std::copy_n(&pixels[size_t(h - 1 - y) * row], row, &flipped[size_t(y) * row]);
        for (size_t x = 3; x < row; x += 4) flipped[size_t(y) * row + x] = 255;
    }
    return flipped;
}

bool WindowedApp::SaveScreenshot(const std::string& path, std::string& error) {
    int w = 0, h = 0;
    const std::vector<uint8_t> flipped = ReadPixels(w, h);
    const size_t row = size_t(w) * 4;
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Encoded in memory, then written with every write and close checked: stb's own file
    // writer reports success on a full disk.
    std::string png;
    auto append = [](void* into, void* data, int size) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(data), size_t(size));
    };
    if (!stbi_write_png_to_func(append, &png, w, h, 4, flipped.data(), int(row))) {
        error = path + ": cannot encode the picture";
        return false;
    }
    return FileWriter::Write(path, png, error);
}

std::string WindowedApp::DefaultScreenshotPath() {
    namespace fs = std::filesystem;
    fs::path dir;
    const char* home = std::getenv("HOME");
    if (const char* pics = std::getenv("XDG_PICTURES_DIR"); pics && *pics)
        dir = pics;
    else if (home && fs::is_directory(fs::path(home) / "Pictures"))
        dir = fs::path(home) / "Pictures";
    else if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        dir = fs::path(data) / "blockisle";
    else
        dir = fs::path(home ? home : ".") / ".local/share/blockisle";
    char stamp[32];
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    return (dir / ("blockisle-" + std::string(stamp) + ".png")).string();
}

bool Screenshot(Engine& engine, const std::string& path, int width, int height, int frames,
                std::string& error, float frameTime, FrameStats* stats) {
    WindowOptions o;
    o.width = width;
    o.height = height;
    o.offscreen = true;
    o.mute = true;
    auto app = WindowedApp::Create(engine, o, error);
    if (!app) return false;
    FrameStats unused;
    FrameStats& s = stats ? *stats : unused;
    for (int i = 0; i + 1 < frames && !engine.quitRequested; ++i) {
        s.BeginFrame();
        // Only the last frame is kept, so frames behind a loading card need not be drawn.
        app->Frame(FramePacer::Frame{frameTime, !Screen::worldHidden});
        s.EndFrame();
    }
    s.BeginFrame();
    app->Frame(frameTime, false);
    s.EndFrame();
    return app->SaveScreenshot(path, error);
}

}  // namespace engine
