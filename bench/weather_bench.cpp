// What rain and snow add to a frame off-screen at 1280 x 720: whole frames (simulation, drawing
// and llvmpipe finishing them) of an empty world under the weather's sky and clouds, once the
// falling particles have filled their box, with and without them; "_extra_ms" is the
// difference of the medians of wall time, "_cpu_extra_ms" of the CPU time of every thread.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/window/WindowedApp.h"
#include "scenes/WeatherSetup.h"
#include "timeofday/DayNightRig.h"
#include "timeofday/ToD_Base.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Rig {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::WindowedApp> app;
    std::string error;
};

Rig* opened = nullptr;  // the rig, once Get() made it

Rig& Get() {
    static Rig rig = [] {
        Rig r;
        r.engine = std::make_unique<engine::Engine>(engine::Engine::Options{
            .seed = 1, .settingsPath = "/tmp/blockisle-weather-bench.settings"});
        r.engine->RegisterScene("Weather", [](engine::Scene& s) {
            engine::GameObject* camera = s.Create("Main Camera");
            camera->tag = "MainCamera";
            camera->AddComponent<engine::Camera>();
            camera->transform().SetPosition({0.0f, 60.0f, 0.0f});
            camera->transform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
            ToD_Base* clock = DayNightRig::Create(s);
            clock->_iStartHour = 12;
            clock->_fTimeMultiplier = 0.0f;
            WeatherSetup::Create(s, *clock);
        });
        engine::WindowOptions o;
        o.offscreen = true;
        o.mute = true;
        o.width = 1280;
        o.height = 720;
        r.app = engine::WindowedApp::Create(*r.engine, o, r.error);
        return r;
    }();
    opened = &rig;
    return rig;
}

// CPU time of the whole process (llvmpipe draws on threads of its own), in ms: on a shared
// machine steadier than the wall clock.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Cost {
    double with = 0, without = 0;        // median wall ms of a frame
    double cpuWith = 0, cpuWithout = 0;  // median process CPU ms of a frame
    int particles = 0;
};

constexpr int kMeasuredFrames = 200;

// Frames of one weather alternately with and without its falling particles (the object
// switched off and on again between frames, the particles kept), so that the load of a shared
// machine weighs on both halves alike.
Cost Measure(WeatherType kind, const char* object, const char* second = nullptr) {
    Rig& r = Get();
    WeatherSetup::startKind = kind;
    r.engine->LoadScene("Weather");
    // Five seconds until the kind starts its rain or snow, then long enough for the slowest
    // flakes to fill the box, in quarter-second frames; undrawn, since the particles move in
    // the frame's update.
    for (int i = 0; i < 64; ++i) r.app->Frame(engine::FramePacer::Frame{0.25f, false});
    for (int i = 0; i < 30; ++i) r.app->Frame(engine::FramePacer::Frame{1 / 60.0f, false});
    r.app->Frame(1 / 60.0f, false);
    engine::GameObject* falling = r.engine->scene().Find(object);
    engine::GameObject* also = second ? r.engine->scene().Find(second) : nullptr;
    // The cover would switch the sheets back on; it stays as it is while they are measured.
    if (also)
        if (engine::GameObject* cover = r.engine->scene().Find("Cloud Cover"))
            cover->SetActive(false);
    Cost cost;
    if (!falling) return cost;
    std::vector<double> with, without, cpuWith, cpuWithout;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const bool on = i % 2 == 0;
        falling->SetActive(on);
        if (also) also->SetActive(on);
        const auto t0 = Clock::now();
        const double c0 = ProcessCpuMs();
        r.app->Frame(1 / 60.0f, false);
        glFinish();
        (on ? cpuWith : cpuWithout).push_back(ProcessCpuMs() - c0);
        (on ? with : without)
            .push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    falling->SetActive(true);
    if (auto* ps = falling->GetComponent<engine::ParticleSystem>())
        cost.particles = ps->particleCount();
    cost.with = Median(with);
    cost.without = Median(without);
    cost.cpuWith = Median(cpuWith);
    cost.cpuWithout = Median(cpuWithout);
    return cost;
}

void BM_PrecipitationFrame(benchmark::State& state) {
    Rig& r = Get();
    if (!r.app) {
        state.SkipWithError(r.error.c_str());
        return;
    }
    struct Kind {
        WeatherType type;
        const char* object;
        const char* name;
    };
    const Kind kinds[] = {{WeatherType::RAIN, "Rain", "rain"},
                          {WeatherType::THUNDERSTORM, "Storm Rain", "storm"},
                          {WeatherType::SNOW, "Snow", "snow"}};
    for (auto _ : state) {
        // For comparison: both cloud sheets of a cloudy sky.
        const Cost clouds = Measure(WeatherType::CLOUDY, "Clouds", "Overcast");
        state.counters["clouds_extra_ms"] = clouds.with - clouds.without;
        state.counters["clouds_cpu_extra_ms"] = clouds.cpuWith - clouds.cpuWithout;
        for (const Kind& k : kinds) {
            const Cost c = Measure(k.type, k.object);
            state.counters[std::string(k.name) + "_frame_ms"] = c.with;
            state.counters[std::string(k.name) + "_extra_ms"] = c.with - c.without;
            state.counters[std::string(k.name) + "_particles"] = c.particles;
            state.counters[std::string(k.name) + "_cpu_frame_ms"] = c.cpuWith;
            state.counters[std::string(k.name) + "_cpu_extra_ms"] = c.cpuWith - c.cpuWithout;
        }
    }
    WeatherSetup::startKind.reset();
}
// One iteration: the four skies measured, kMeasuredFrames drawn frames each.
BENCHMARK(BM_PrecipitationFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The window and the engine stay for every repetition and close after the last one, before the
// program's static objects go.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (opened) {
        opened->app.reset();
        opened->engine.reset();
    }
    return 0;
}
