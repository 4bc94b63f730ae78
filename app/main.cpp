#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/InputWiring.h"
#include "platform/core/Log.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/HeadlessRunner.h"
#include "platform/runtime/LocalAds.h"
#include "platform/window/SdlWebOpener.h"
#include "platform/window/WindowedApp.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneNames.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

int Fail(const std::string& message) {
    std::fprintf(stderr, "blockisle: %s\n", message.c_str());
    return 2;
}

bool WriteReport(const std::string& path, engine::Engine& engine, const engine::FrameStats& stats, long frames) {
    nlohmann::json report = engine.CollectReportFields();
    report["frames"] = frames;
    report["seed"] = engine.random().GetSeed();
    report["scene"] = engine.scene().name();
    report["median_frame_ms"] = stats.Median();
    report["max_frame_ms"] = stats.Max();
    report["total_cpu_ms"] = stats.Total();
    report["peak_rss_mb"] = engine::FrameStats::PeakRssMb();
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp);
        out << report.dump(2) << '\n';
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = CommandLine::Parse(argc, argv, error);
    if (!cl) return Fail(error + " (see --help)");
    if (cl->help) {
        std::cout << CommandLine::Usage();
        return 0;
    }

    std::shared_ptr<engine::ScriptedInput> script;
    if (!cl->inputFile.empty()) {
        auto loaded = engine::ScriptedInput::Load(cl->inputFile, error);
        if (!loaded) return Fail(error);
        script = std::make_shared<engine::ScriptedInput>(std::move(*loaded));
    }

    engine::Engine::Options options;
    options.seed = cl->seed;
    engine::Engine engine(options);
    if (script) engine.input().AddSource(script);
    // Our own ad cards: never a network, and with --ads off not even those.
    engine::LocalAds::Options adOptions;
    adOptions.enabled = cl->ads;
    adOptions.title = "Blockisle";
    adOptions.line = "Build, hunt and survive on the islands";
    auto ads = std::make_unique<engine::LocalAds>(adOptions);
    const engine::LocalAds* adsSeen = ads.get();
    engine.SetAds(std::move(ads));
    engine.SetReportField("ads", [adsSeen] {
        return nlohmann::json{{"requests", adsSeen->requests()}, {"shown", adsSeen->shown()}};
    });
    if (!RegisterAppScenes(engine, error)) {
        std::fprintf(stderr, "blockisle: %s\n", error.c_str());
        return 1;
    }

    const std::string first = cl->scene.empty() ? SceneNames::Menu : cl->scene;
    if (!engine.HasScene(first)) {
        std::string known;
        for (const std::string& name : engine.RegisteredScenes())
            known += (known.empty() ? "" : ", ") + name;
        return Fail("unknown scene '" + first + "' (known: " + known + ")");
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::Log::Write("Blockisle starting, seed " + std::to_string(engine.random().GetSeed()));
    engine.LoadScene(first);

    engine::FrameStats windowStats;
    const engine::FrameStats* stats = &windowStats;
    engine::HeadlessRunner runner(engine);
    long frames = 0;
    if (!cl->screenshotFile.empty()) {
        // Off-screen: no display is needed, the last frame goes to the file.
        const long n = cl->frames ? std::max(1L, *cl->frames) : 1;
        if (!engine::Screenshot(engine, cl->screenshotFile, cl->width, cl->height, static_cast<int>(n), error)) {
            std::fprintf(stderr, "blockisle: screenshot failed: %s\n", error.c_str());
            return 1;
        }
        frames = engine.frameCount();
    } else if (cl->headless) {
        frames = runner.Run(cl->frames ? *cl->frames : -1, [] { return g_stop != 0; });
        stats = &runner.stats();
    } else {
        engine::WindowOptions wo;
        wo.width = cl->width;
        wo.height = cl->height;
        wo.mute = cl->mute;
        auto app = engine::WindowedApp::Create(engine, wo, error);
        if (!app) {
            std::fprintf(stderr, "blockisle: cannot open a window: %s (try --headless)\n", error.c_str());
            return 1;
        }
        ConnectWindowInput(engine, app->window());
        engine.SetWebOpener(std::make_unique<engine::SdlWebOpener>());
        auto last = std::chrono::steady_clock::now();
        const long limit = cl->frames ? *cl->frames : -1;
        while ((limit < 0 || frames < limit) && !g_stop && !engine.quitRequested) {
            const auto now = std::chrono::steady_clock::now();
            const float dt = std::chrono::duration<float>(now - last).count();
            last = now;
            const double before = engine::FrameStats::ThreadCpuMs();
            if (!app->Frame(frames == 0 ? 1.0f / 60.0f : dt)) break;
            windowStats.Add(engine::FrameStats::ThreadCpuMs() - before);
            ++frames;
        }
    }

    if (!cl->reportFile.empty() && !WriteReport(cl->reportFile, engine, *stats, frames)) {
        std::fprintf(stderr, "blockisle: cannot write report '%s'\n", cl->reportFile.c_str());
        return 1;
    }
    return 0;
}
