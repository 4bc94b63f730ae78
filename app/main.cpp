#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/InputWiring.h"
#include "app/RandomInput.h"
#include "app/RunTiming.h"
#include "app/SoakMonitor.h"
#include "options/OptionsEffects.h"
#include "platform/core/FileWriter.h"
#include "platform/core/Log.h"
#include "platform/gui/LoadingScreen.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/HeadlessRunner.h"
#include "platform/window/SdlWebOpener.h"
#include "platform/window/WindowedApp.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneNames.h"
#include "scenes/WeatherSetup.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "blockisle: %s\n", message.c_str());
    return 2;
}

bool WriteReport(const std::string& path, engine::Engine& engine, const engine::FrameStats& stats,
                 long frames, double startMs, std::string& error) {
    nlohmann::json report = engine.CollectReportFields();
    report["frames"] = frames;
    report["seed"] = engine.random().GetSeed();
    report["scene"] = engine.scene().name();
    report["median_frame_ms"] = stats.Median();
    report["max_frame_ms"] = stats.Max();
    report["total_cpu_ms"] = stats.Total();
    report["peak_rss_mb"] = engine::FrameStats::PeakRssMb();
    RunTiming::AddTo(report, startMs, stats,
                     engine.scene().FindObjectOfType<engine::LoadingScreen>() != nullptr);
    return engine::FileWriter::Write(path, report.dump(2) + "\n", error);
}

// What one run leaves for its report: the frames run, their times and how the run ended:
// "frames" (all of --frames ran), "quit" (the game asked to), "signal", "window closed" or
// "soak fault".
struct RunResult {
    long frames = 0;
    const engine::FrameStats* stats = nullptr;
    std::string ended = "frames";
};

// How a run that stopped without a fault of its own ended.
std::string HowItEnded(const engine::Engine& engine, const CommandLine& cl, long frames) {
    if (g_stop) return "signal";
    if (engine.quitRequested) return "quit";
    return !cl.frames || frames < *cl.frames ? "window closed" : "frames";
}

// Off-screen: no display is needed, the last frame goes to the file.
bool RunScreenshot(engine::Engine& engine, const CommandLine& cl, engine::FrameStats& stats,
                   RunResult& result) {
    std::string error;
    const long n = cl.frames ? std::max(1L, *cl.frames) : 1;
    if (!engine::Screenshot(engine, cl.screenshotFile, cl.width, cl.height, static_cast<int>(n),
                            error, 1.0f / 60.0f, &stats)) {
        std::fprintf(stderr, "blockisle: screenshot failed: %s\n", error.c_str());
        return false;
    }
    result.frames = engine.frameCount();
    result.stats = &stats;
    result.ended = engine.quitRequested ? "quit" : "frames";
    return true;
}

// No window: fixed frame times until the frame count, a signal or the soak's first failure.
RunResult RunHeadless(engine::Engine& engine, const CommandLine& cl, engine::HeadlessRunner& runner,
                      SoakMonitor* soak, bool& soakFailed) {
    RunResult result;
    result.frames = runner.Run(cl.frames ? *cl.frames : -1, [&] {
        if (g_stop) return true;
        // The state each frame left behind, checked before the next one runs.
        soakFailed = soak && engine.frameCount() > 0 && !soak->Inspect(engine);
        return soakFailed;
    });
    if (soak && !soakFailed) soakFailed = !soak->Inspect(engine);
    result.stats = &runner.stats();
    result.ended = soakFailed ? "soak fault" : HowItEnded(engine, cl, result.frames);
    return result;
}

// A real window with the player's input, paced against the wall clock.
bool RunWindowed(engine::Engine& engine, const CommandLine& cl,
                 const std::shared_ptr<engine::ScriptedInput>& script, engine::FrameStats& stats,
                 RunResult& result) {
    std::string error;
    engine::WindowOptions wo;
    wo.width = cl.width;
    wo.height = cl.height;
    wo.mute = cl.mute;
    auto app = engine::WindowedApp::Create(engine, wo, error);
    if (!app) {
        std::fprintf(stderr,
                     "blockisle: cannot open a window: %s; try --headless, or --screenshot FILE "
                     "to render off-screen\n",
                     error.c_str());
        return false;
    }
    ConnectWindowInput(engine, app->window());
    if (script) ConnectScriptedTouch(engine, *script);
    engine.SetWebOpener(std::make_unique<engine::SdlWebOpener>());
    result.frames = app->Run(
        cl.frames ? *cl.frames : -1, [] { return g_stop != 0; }, &stats);
    result.stats = &stats;
    result.ended = HowItEnded(engine, cl, result.frames);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const double startMs = engine::FrameStats::WallMs();
    std::string error;
    auto cl = CommandLine::Parse(argc, argv, error);
    if (!cl) return Fail(error + " (see --help)");
    if (cl->help) {
        std::cout << CommandLine::Usage();
        return 0;
    }

    if (cl->soak && (!cl->headless || !cl->screenshotFile.empty()))
        return Fail("--soak runs only with --headless (and no --screenshot)");

    // Found out before the first frame, not after a long run.
    const std::pair<const std::string*, const char*> outputs[] = {
        {&cl->reportFile, "the report"}, {&cl->screenshotFile, "the screenshot"}};
    for (const auto& [path, what] : outputs)
        if (!path->empty() && !engine::FileWriter::CanWrite(*path, error)) {
            std::fprintf(stderr, "blockisle: cannot write %s: %s\n", what, error.c_str());
            return 1;
        }

    std::shared_ptr<engine::ScriptedInput> script;
    if (!cl->inputFile.empty()) {
        auto loaded = engine::ScriptedInput::Load(cl->inputFile, error);
        if (!loaded) return Fail(error);
        script = std::make_shared<engine::ScriptedInput>(std::move(*loaded));
    }

    if (!cl->weather.empty()) WeatherSetup::startKind = WeatherKindFromName(cl->weather);

    engine::Engine::Options options;
    options.seed = cl->seed;
    // The player's options live beside the stored settings; --set overrides them for this run.
    if (!GameSetup::LoadOptions(options.settingsPath, cl->sets, error)) return Fail(error);

    engine::Engine engine(options);
    if (script) engine.input().AddSource(script);
    if (cl->randomInput)
        ConnectRandomInput(engine, *cl->randomInput,
                           cl->travel ? RandomInput::Mode::Travelling : RandomInput::Mode::Roaming);
    std::optional<SoakMonitor> soak;
    if (cl->soak) soak.emplace();
    bool soakFailed = false;
    // Headless and off-screen runs have no window to make the touch controls.
    if (script && (cl->headless || !cl->screenshotFile.empty()))
        ConnectScriptedTouch(engine, *script);
    GameSetup::InstallAds(engine, cl->ads);
    GameSetup::ReportRender(engine);
    if (!RegisterAppScenes(engine, error, cl->continueWorld)) {
        std::fprintf(stderr, "blockisle: %s\n", error.c_str());
        return 1;
    }

    if (cl->continueWorld && !cl->scene.empty() && cl->scene != SceneNames::Game)
        return Fail("--continue starts the world; it goes with no --scene, or --scene " +
                    std::string(SceneNames::Game));
    const std::string first = cl->continueWorld   ? std::string(SceneNames::Game)
                              : cl->scene.empty() ? std::string(SceneNames::Menu)
                                                  : cl->scene;
    if (!engine.HasScene(first)) {
        std::string known;
        for (const std::string& name : engine.RegisteredScenes())
            known += (known.empty() ? "" : ", ") + name;
        return Fail("unknown scene '" + first + "' (known: " + known + ")");
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::Log::Write("Blockisle starting, seed " + std::to_string(engine.random().GetSeed()));
    if (options.settingsPath.empty())
        engine::Log::Write(
            "settings: no home folder (HOME and XDG_DATA_HOME are not set, and the user has "
            "none); nothing is stored");
    engine.LoadScene(first);
    OptionsEffects::Install(engine);

    engine::FrameStats windowStats;
    engine::HeadlessRunner runner(engine);
    RunResult run;
    if (!cl->screenshotFile.empty()) {
        if (!RunScreenshot(engine, *cl, windowStats, run)) return 1;
    } else if (cl->headless) {
        run = RunHeadless(engine, *cl, runner, soak ? &*soak : nullptr, soakFailed);
        if (soak && !soakFailed) soakFailed = !soak->CheckEnd(run.frames, cl->frames, run.ended);
    } else if (!RunWindowed(engine, *cl, script, windowStats, run)) {
        return 1;
    }

    if (soak) engine.SetReportField("soak", [&soak] { return soak->Report(); });
    engine.SetReportField("ended", [&run] { return nlohmann::json(run.ended); });
    if (soakFailed) std::fprintf(stderr, "blockisle: %s\n", soak->failure().c_str());
    if (!cl->reportFile.empty() &&
        !WriteReport(cl->reportFile, engine, *run.stats, run.frames, startMs, error)) {
        std::fprintf(stderr, "blockisle: cannot write the report: %s\n", error.c_str());
        return 1;
    }
    return soakFailed ? 1 : 0;
}
