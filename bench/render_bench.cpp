// Drawing cost of the generated world off-screen at 1280 x 720: the time from start to the end of
// loading, then, with the origin disc of columns built, a view over the sea toward an island.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "generation/TerrainGenerator.h"
#include "platform/scene/Camera.h"
#include "platform/runtime/Engine.h"
#include "platform/core/FrameStats.h"
#include "platform/render/gl/GpuMeshCache.h"
#include "platform/core/MathUtil.h"
#include "platform/window/WindowedApp.h"
#include "scenes/GameScene.h"
#include "scenes/SceneNames.h"
#include "timeofday/DayNightRig.h"
#include "timeofday/ToD_Base.h"
#include "world/Block.h"
#include "world/Map.h"

namespace {

constexpr int kDiscColumns = 113;
using Clock = std::chrono::steady_clock;

void SavePicture(engine::WindowedApp& app, const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "blockisle-render";
    std::filesystem::create_directories(dir);
    std::string e;
    app.SaveScreenshot((dir / (name + ".png")).string(), e);
}

// BLOCKISLE_BENCH_SEED picks another world; 1 by default.
uint64_t Seed() {
    const char* s = std::getenv("BLOCKISLE_BENCH_SEED");
    return s && *s ? std::strtoull(s, nullptr, 10) : 1;
}

struct World {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::WindowedApp> app;
    ToD_Base* clock = nullptr;
    engine::Camera* camera = nullptr;
    double loadSeconds = 0;
    long loadFrames = 0;
    std::string error;
};

bool IsWater(const Map& map, int x, int z) {
    const int top = map.GetMaxY(x, z);
    const Block* b = map.GetBlock(x, top, z).GetBlock();
    return top <= TerrainGenerator::WATER_LEVEL || (b && b->GetName() == "Water");
}

struct View {
    glm::vec3 eye;
    float heading;
};

// From the player's eye on the start island, the heading that looks across the most open water
// within the built disc (the sea side), toward the horizon.
View FindSeaView(const Map& map, const glm::vec3& eye) {
    View best{eye, 0};
    int bestWater = -1;
    for (int h = 0; h < 32; ++h) {
        const float a = glm::radians(h * 11.25f);
        const glm::vec2 d(std::sin(a), std::cos(a));
        int water = 0;
        for (int r = 10; r < 96; ++r)
            water +=
                IsWater(map, int(std::lround(eye.x + d.x * r)), int(std::lround(eye.z + d.y * r)));
        if (water > bestWater) bestWater = water, best.heading = h * 11.25f;
    }
    return best;
}

World& Get() {
    static World w = [] {
        World world;
        const auto start = Clock::now();
        world.engine = std::make_unique<engine::Engine>(engine::Engine::Options{
            .seed = Seed(), .settingsPath = "/tmp/blockisle-render-bench.settings"});
        engine::Engine& e = *world.engine;
        if (!RegisterGameScenes(e, world.error)) return world;
        engine::WindowOptions o;
        o.offscreen = true;
        o.mute = true;
        world.app = engine::WindowedApp::Create(e, o, world.error);
        if (!world.app) return world;
        e.LoadScene(SceneNames::Game);
        // The scene brings its own clock; a bare world gets one here.
        world.clock = e.scene().FindObjectOfType<ToD_Base>();
        if (!world.clock) world.clock = DayNightRig::Create(e.scene());
        world.clock->_iStartHour = 12;
        world.clock->_fTimeMultiplier = 0;
        auto last = Clock::now();
        float dt = 1 / 60.0f;
        while (!GameScene::LoadingEndFrame(e.scene()) && e.frameCount() < 20000) {
            const bool picture = e.frameCount() == 200;
            world.app->Frame(dt, !picture);
            if (picture) SavePicture(*world.app, "loading");
            const auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        world.loadSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        world.loadFrames = e.frameCount();
        world.app->Frame(1 / 60.0f, false);
        SavePicture(*world.app, "loading-end");
        while (GameScene::ColumnsBuilt(e.scene()) < kDiscColumns && e.frameCount() < 40000)
            world.app->Frame(1 / 60.0f);
        for (int i = 0; i < 30; ++i) world.app->Frame(1 / 60.0f);  // last rebuilds

        const Map* map = e.scene().FindObjectOfType<Map>(true);
        glm::vec3 eyeStart(0, 60, 0);
        if (engine::Camera* c = engine::Camera::main()) eyeStart = c->transform().position();
        const View view = map ? FindSeaView(*map, eyeStart) : View{eyeStart, 0};
        // A hilltop height, so the view reaches over the shore to the horizon.
        const glm::vec3 eye(
            view.eye.x, std::max(view.eye.y + 15.0f, float(TerrainGenerator::WATER_LEVEL) + 30.0f),
            view.eye.z);
        const float heading = view.heading;
        world.camera = e.scene().Create("Bench camera")->AddComponent<engine::Camera>();
        world.camera->depth = 10;
        world.camera->transform().localPosition = eye;
        world.camera->transform().SetLocalEulerAngles(
            {4.0f, heading, 0.0f});  // just below the horizon
        world.app->Frame(1 / 60.0f);
        return world;
    }();
    return w;
}

void Shoot(World& w, float hour, const std::string& name) {
    w.clock->_fCurrentTimeOfDay = hour / 24.0f;
    w.app->Frame(1 / 60.0f);
    w.app->Frame(1 / 60.0f, false);
    SavePicture(*w.app, name);
}

void BM_LoadingWindowed(benchmark::State& state) {
    World& w = Get();
    if (!w.app) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(w.loadSeconds);
    state.counters["load_wall_s"] = w.loadSeconds;
    state.counters["load_frames"] = double(w.loadFrames);
}
BENCHMARK(BM_LoadingWindowed)->Iterations(1);

// One frame of the view over the sea: the CPU time of the render submission, and the whole
// frame with the GPU (llvmpipe) finished.
void BM_ViewOverTheSea(benchmark::State& state) {
    World& w = Get();
    if (!w.app) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    w.clock->_fCurrentTimeOfDay = 0.5f;
    std::vector<double> submit, own, frame;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        w.app->Frame(1 / 60.0f);
        glFinish();
        frame.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        submit.push_back(w.app->renderer().stats().submitMilliseconds);
        own.push_back(w.app->renderer().stats().submitMilliseconds -
                      w.app->renderer().stats().drawCallMilliseconds);
    }
    std::sort(submit.begin(), submit.end());
    std::sort(own.begin(), own.end());
    std::sort(frame.begin(), frame.end());
    const auto& s = w.app->renderer().stats();
    state.counters["chunks_loaded"] = s.renderersLoaded;
    state.counters["chunks_drawn"] = s.renderersDrawn;
    state.counters["tris_loaded"] = double(s.trianglesLoaded);
    state.counters["tris_drawn"] = double(s.trianglesDrawn);
    state.counters["tris_drawn_pct"] =
        s.trianglesLoaded ? 100.0 * double(s.trianglesDrawn) / double(s.trianglesLoaded) : 0.0;
    state.counters["submit_ms_median"] = submit[submit.size() / 2];
    state.counters["submit_own_ms_median"] = own[own.size() / 2];
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["frame_ms_median"] = frame[frame.size() / 2];
    state.counters["fps"] = 1000.0 / frame[frame.size() / 2];
    state.counters["cores"] = double(std::thread::hardware_concurrency());
    state.counters["bytes_per_vertex"] = double(engine::GpuMeshCache::kBytesPerVertex);
    state.counters["gpu_mesh_mb"] = double(s.gpuMeshBytes) / (1024.0 * 1024.0);
    state.counters["peak_rss_mb"] = engine::FrameStats::PeakRssMb();
}
BENCHMARK(BM_ViewOverTheSea)->Iterations(60)->Unit(benchmark::kMillisecond);

// Pictures of the same view at noon, sunset and night (written to the temporary folder).
void BM_DayNightPictures(benchmark::State& state) {
    World& w = Get();
    if (!w.app) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    for (auto _ : state) {
        w.app->overlay().visible = true;
        Shoot(w, 12.0f, "island-noon-overlay");
        w.app->overlay().visible = false;
        Shoot(w, 12.0f, "island-noon");
        Shoot(w, 17.6f, "island-sunset");
        Shoot(w, 0.5f, "island-night");
    }
}
BENCHMARK(BM_DayNightPictures)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
