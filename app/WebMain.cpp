// The browser build's program: the same engine, scenes and window code as the desktop, driven by
// the browser's animation frames instead of a loop of our own. The page passes its query string
// (?seed=1&scene=Game) as command-line options, and reads the run report through
// window.blockisle.report().
#include <emscripten.h>
#include <emscripten/heap.h>

#include <sys/stat.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/InputWiring.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/FramePacer.h"
#include "platform/window/WindowedApp.h"
#include "save/SaveSlot.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneNames.h"

// The default allocator's (dlmalloc's) high-water mark of memory taken from the system.
extern "C" size_t malloc_max_footprint(void);

namespace {

struct WebGame {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::WindowedApp> app;
    engine::FrameStats stats;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    long frames = 0;
    std::string report;
    std::string settingsPath;
    long long settingsStamp = -1;
    // The kept world, beside the settings in the same storage.
    std::shared_ptr<SaveSlot> slot;
    long long saveStamp = -1;
};

WebGame* g_game = nullptr;

long long FileStamp(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return -1;
    return static_cast<long long>(st.st_mtime) * 1000000000LL + st.st_mtim.tv_nsec + st.st_size;
}

// The stored settings live in the browser's storage: the page mounts it over the data folder;
// after each write the file system is synced back.
void SyncStorageWhenSettingsChanged(WebGame& game, bool always = false) {
    const long long stamp = FileStamp(game.settingsPath);
    const long long saveStamp = game.slot ? FileStamp(game.slot->path()) : -1;
    if (!always && stamp == game.settingsStamp && saveStamp == game.saveStamp) return;
    game.settingsStamp = stamp;
    game.saveStamp = saveStamp;
    // JavaScript, which the formatter would mangle.
    // clang-format off
    EM_ASM({
        if (typeof Module.blockisleSync === 'function') Module.blockisleSync();
    });
    // clang-format on
}

// One frame of the game: drawn (the browser shows the last one drawn when the callback returns)
// or run without drawing.
void RunFrame(WebGame& game, const engine::FramePacer::Frame& frame) {
    const auto begin = std::chrono::steady_clock::now();
    game.last = begin;
    game.app->Frame(frame);
    // The browser offers no CPU clock; the wall time of the frame's own work is the nearest.
    game.stats.Add(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count());
    ++game.frames;
    if (game.frames % 30 == 0) SyncStorageWhenSettingsChanged(game);
}

// The browser's frame. Behind the loading card nothing on screen changes, so the game runs undrawn
// frames back to back for most of it, each a 60th of a second of game time as the desktop's do
// (FramePacer), and draws the last.
void Frame(void* arg) {
    WebGame& game = *static_cast<WebGame*>(arg);
    constexpr std::chrono::milliseconds kUndrawnBudget{12};
    const auto begin = std::chrono::steady_clock::now();
    constexpr float kSixtieth = engine::FramePacer::kHiddenFrameTime;
    while (engine::Screen::worldHidden && game.frames > 0 && !game.engine->quitRequested &&
           std::chrono::steady_clock::now() - begin < kUndrawnBudget)
        RunFrame(game, {kSixtieth, false});
    float dt = std::chrono::duration<float>(std::chrono::steady_clock::now() - game.last).count();
    if (game.frames == 0 || engine::Screen::worldHidden) dt = kSixtieth;
    RunFrame(game, {dt, true});
}

// A start that fails leaves the page with a message for whoever watches it (a player, or the
// browser test, which stops waiting for the world).
int StartFailed(const std::string& message, int code) {
    std::fprintf(stderr, "blockisle: %s\n", message.c_str());
    EM_ASM({ window.blockisle.failed = UTF8ToString($0); }, message.c_str());
    return code;
}

}  // namespace

// The page is being hidden or closed: the world is written now and the storage synced, as the
// browser may end the page before another frame.
extern "C" EMSCRIPTEN_KEEPALIVE void blockisle_page_hidden() {
    if (!g_game) return;
    if (g_game->slot) g_game->slot->SaveNow();
    SyncStorageWhenSettingsChanged(*g_game, true);
}

// The run report as JSON text, the same fields as the desktop's --report.
extern "C" EMSCRIPTEN_KEEPALIVE const char* blockisle_report() {
    if (!g_game) return "{}";
    WebGame& game = *g_game;
    nlohmann::json report = game.engine->CollectReportFields();
    report["frames"] = game.frames;
    report["seed"] = game.engine->random().GetSeed();
    report["scene"] = game.engine->scene().name();
    report["median_frame_ms"] = game.stats.Median();
    report["max_frame_ms"] = game.stats.Max();
    report["total_cpu_ms"] = game.stats.Total();
    // No resident size in a browser: the WebAssembly memory stands for it (it only grows, so its
    // size is its peak), and the allocator's peak footprint says how much of it was ever used.
    report["peak_rss_mb"] = static_cast<double>(emscripten_get_heap_size()) / 1048576.0;
    report["malloc_peak_mb"] = static_cast<double>(malloc_max_footprint()) / 1048576.0;
    game.report = report.dump();
    return game.report.c_str();
}

int main(int argc, char** argv) {
    // The scene data is packed into the page's download at /data (see app/CMakeLists.txt); the
    // source folder the desktop build reads it from does not exist here.
    setenv("BLOCKISLE_SOURCE_DIR", "/data", 1);
    std::string error;
    auto cl = CommandLine::Parse(argc, argv, error);
    if (!cl) return StartFailed(error, 2);
    auto game = std::make_unique<WebGame>();
    engine::Engine::Options options;
    options.seed = cl->seed;
    game->engine = std::make_unique<engine::Engine>(options);
    engine::Engine& engine = *game->engine;
    if (!RegisterAppScenes(engine, error, false, &game->slot)) return StartFailed(error, 1);
    const std::string first = cl->scene.empty() ? SceneNames::Menu : cl->scene;
    if (!engine.HasScene(first)) return StartFailed("unknown scene '" + first + "'", 2);
    engine::Log::Write("Blockisle starting in the browser, seed " +
                       std::to_string(engine.random().GetSeed()));
    engine.LoadScene(first);

    engine::WindowOptions wo;
    wo.width = cl->width;
    wo.height = cl->height;
    wo.es = true;
    wo.mute = cl->mute;
    game->app = engine::WindowedApp::Create(engine, wo, error);
    if (!game->app) return StartFailed("cannot start WebGL2: " + error, 1);
    // A phone or tablet: a coarse pointer or any touch points.
    const bool touchScreen = 0 != EM_ASM_INT({
                                 const coarse =
                                     window.matchMedia && matchMedia('(pointer: coarse)').matches;
                                 return coarse || navigator.maxTouchPoints > 0 ? 1 : 0;
                             });
    ConnectWindowInput(engine, game->app->window(), touchScreen);
    game->settingsPath = engine.settings().path();
    game->settingsStamp = FileStamp(game->settingsPath);
    game->saveStamp = FileStamp(game->slot->path());
    g_game = game.release();  // lives as long as the page
    // 0: the browser's own frame rate; true: main does not return, the loop owns the program.
    emscripten_set_main_loop_arg(Frame, g_game, 0, true);
    return 0;
}
