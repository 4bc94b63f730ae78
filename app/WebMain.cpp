// The browser build's program: the same engine, scenes and window code as the desktop, driven by
// the browser's animation frames instead of a loop of our own. The page passes its query string
// (?seed=1&scene=Game) as command-line options, and reads the run report through
// window.blockisle.report(). A hidden tab pauses the game until it is shown again.
#include <emscripten.h>
#include <emscripten/heap.h>
#include <emscripten/html5.h>

#include <sys/stat.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/InputWiring.h"
#include "app/RunTiming.h"
#include "options/Options.h"
#include "options/OptionsEffects.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/gui/LoadingScreen.h"
#include "platform/render/WorldResolution.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/FramePacer.h"
#include "platform/window/WindowedApp.h"
#include "save/SaveSlot.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneNames.h"

// The default allocator's (dlmalloc's) high-water mark of memory taken from the system.
extern "C" size_t malloc_max_footprint(void);
// Links in the browser helpers SDL's web audio calls (web/audio-deps.js); does nothing.
extern "C" void blockisle_link_audio_helpers(void);

namespace {

// The most pixels the 3D world is drawn with in a browser (the player's render scale then
// shrinks it further): a 1280 x 720 picture's worth. A phone's screen at its full density has
// three times as many, more than its GPU shades at a steady frame rate; the interface is still
// drawn at the full density.
constexpr long kWorldPixelCap = 1280L * 720L;

struct WebGame {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::WindowedApp> app;
    // The frames' own work, and their wall-clock times (loading and the frame rate).
    engine::FrameStats stats;
    engine::FrameStats timing;
    // When the page was opened, on the clock FrameStats::WallMs reads.
    double pageOpenMs = 0;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    long frames = 0;
    bool hidden = false;
    std::string report;
    // The stored files the browser's storage keeps: the settings and the options.
    std::vector<std::string> storedFiles;
    long long storedStamp = -1;
    // The kept world, one of the stored files; written at once when the page goes.
    std::shared_ptr<SaveSlot> slot;
};

WebGame* g_game = nullptr;

long long FileStamp(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return -1;
    return static_cast<long long>(st.st_mtime) * 1000000000LL + st.st_mtim.tv_nsec + st.st_size;
}

long long StoredStamp(const WebGame& game) {
    long long stamp = 0;
    for (const std::string& path : game.storedFiles) stamp = stamp * 31 + FileStamp(path);
    return stamp;
}

// The stored settings and options live in the browser's storage: the page mounts it over the
// data folder; after each write the file system is synced back.
void SyncStorageWhenSettingsChanged(WebGame& game, bool always = false) {
    const long long stamp = StoredStamp(game);
    if (!always && stamp == game.storedStamp) return;
    game.storedStamp = stamp;
    // JavaScript, which the formatter would mangle.
    // clang-format off
    EM_ASM({
        if (typeof Module.blockisleSync === 'function') Module.blockisleSync();
    });
    // clang-format on
}

// A start that fails leaves the page with a message for whoever watches it (a player, or the
// browser test, which stops waiting for the world).
int StartFailed(const std::string& message, int code) {
    std::fprintf(stderr, "blockisle: %s\n", message.c_str());
    // clang-format off
    EM_ASM({
        const text = UTF8ToString($0);
        if (window.blockisle && window.blockisle.fail) window.blockisle.fail(text);
        else window.blockisle = {failed: text};
    }, message.c_str());
    // clang-format on
    return code;
}

// One frame of the game: drawn (the browser shows the last one drawn when the callback returns)
// or run without drawing.
void RunFrame(WebGame& game, const engine::FramePacer::Frame& frame) {
    const auto begin = std::chrono::steady_clock::now();
    game.last = begin;
    game.timing.BeginFrame();
    game.app->Frame(frame);
    game.timing.EndFrame();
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
void PlayFrame(WebGame& game) {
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

// A frame that throws stops the game; the page says why instead of freezing on the last picture.
void Frame(void* arg) {
    WebGame& game = *static_cast<WebGame*>(arg);
    try {
        PlayFrame(game);
    } catch (const std::exception& e) {
        emscripten_cancel_main_loop();
        StartFailed(std::string("the game stopped: ") + e.what(), 1);
    }
}

// The world being played, written now and synced to the browser's storage: the page may be
// closed or never shown again.
void KeepWorld(WebGame& game) {
    if (game.slot) game.slot->SaveNow();
    SyncStorageWhenSettingsChanged(game, true);
}

// A hidden tab stops the frames (no game time passes, nothing is drawn) until it shows again;
// the first frame back counts only its own time, not the time away. The page stops the sound.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* arg) {
    WebGame& game = *static_cast<WebGame*>(arg);
    if (bool(event->hidden) == game.hidden) return EM_FALSE;
    game.hidden = event->hidden;
    if (game.hidden) {
        KeepWorld(game);
        emscripten_pause_main_loop();
        engine::Log::Write("browser: the page is hidden, the game pauses");
    } else {
        game.last = std::chrono::steady_clock::now();
        emscripten_resume_main_loop();
        engine::Log::Write("browser: the page shows again, the game goes on");
    }
    return EM_FALSE;
}

}  // namespace

// The page is being closed: the world is written now and the storage synced, as the browser
// may end the page before another frame.
extern "C" EMSCRIPTEN_KEEPALIVE void blockisle_page_hidden() {
    if (g_game) KeepWorld(*g_game);
}

// The run report as JSON text, the same fields as the desktop's --report; "loading_ms" counts
// from the opening of the page.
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
    RunTiming::AddTo(report, game.pageOpenMs, game.timing,
                     game.engine->scene().FindObjectOfType<engine::LoadingScreen>() != nullptr);
    report["paused"] = game.hidden;
    game.report = report.dump();
    return game.report.c_str();
}

namespace {
int StartGame(int argc, char** argv);
}

int main(int argc, char** argv) {
    try {
        return StartGame(argc, argv);
    } catch (const std::exception& e) {
        return StartFailed(e.what(), 1);
    }
}

namespace {

int StartGame(int argc, char** argv) {
    // The scene data is packed into the page's download at /data (see app/CMakeLists.txt); the
    // source folder the desktop build reads it from does not exist here.
    setenv("BLOCKISLE_SOURCE_DIR", "/data", 1);
    blockisle_link_audio_helpers();
    const double sincePageOpen = EM_ASM_DOUBLE({ return performance.now(); });
    std::string error;
    auto cl = CommandLine::Parse(argc, argv, error);
    if (!cl) return StartFailed(error, 2);
    auto game = std::make_unique<WebGame>();
    game->pageOpenMs = engine::FrameStats::WallMs() - sincePageOpen;
    engine::Engine::Options options;
    options.seed = cl->seed;
    if (!GameSetup::LoadOptions(options.settingsPath, cl->sets, error))
        return StartFailed(error, 2);
    game->engine = std::make_unique<engine::Engine>(options);
    engine::Engine& engine = *game->engine;
    // A tab cannot close itself; the menus offer no Quit.
    engine.canQuit = false;
    // A phone or tablet: a coarse pointer or any touch points.
    const bool touchScreen = 0 != EM_ASM_INT({
                                 const coarse =
                                     window.matchMedia && matchMedia('(pointer: coarse)').matches;
                                 return coarse || navigator.maxTouchPoints > 0 ? 1 : 0;
                             });
    engine.input().touchScreen = touchScreen;
    GameSetup::InstallAds(engine, cl->ads);
    GameSetup::ReportRender(engine);
    engine::WorldResolution::pixelCap = kWorldPixelCap;
    if (!RegisterAppScenes(engine, error, false, &game->slot)) return StartFailed(error, 1);
    const std::string first = cl->scene.empty() ? SceneNames::Menu : cl->scene;
    if (!engine.HasScene(first)) return StartFailed("unknown scene '" + first + "'", 2);
    engine::Log::Write("Blockisle starting in the browser, seed " +
                       std::to_string(engine.random().GetSeed()));
    engine.LoadScene(first);
    OptionsEffects::Install(engine);

    engine::WindowOptions wo;
    wo.width = cl->width;
    wo.height = cl->height;
    wo.es = true;
    wo.mute = cl->mute;
    game->app = engine::WindowedApp::Create(engine, wo, error);
    if (!game->app) return StartFailed("cannot start WebGL2: " + error, 1);
    ConnectWindowInput(engine, game->app->window(), touchScreen);
    game->storedFiles = {engine.settings().path(), Options::Current().path(), game->slot->path()};
    game->storedStamp = StoredStamp(*game);
    g_game = game.release();  // lives as long as the page
    emscripten_set_visibilitychange_callback(g_game, EM_FALSE, OnVisibility);
    // 0: the browser's own frame rate; true: main does not return, the loop owns the program.
    emscripten_set_main_loop_arg(Frame, g_game, 0, true);
    return 0;
}

}  // namespace
