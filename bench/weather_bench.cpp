// What rain and snow add to a frame off-screen at 1280 x 720: whole frames (simulation, drawing
// and llvmpipe finishing them) of an empty world under the weather's sky and clouds, once the
// falling particles have filled their box, with and without them; "_extra_ms" is the
// difference of the medians.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/WindowedApp.h"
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
    return rig;
}

// BLOCKISLE_BENCH_QUICK shortens the warm-up (a check that the program runs).
int WarmUpFrames() {
    return std::getenv("BLOCKISLE_BENCH_QUICK") ? 60 : 16 * 60;
}

struct Cost {
    double with = 0, without = 0;  // median frame ms
    int particles = 0;
};

// Frames of one weather alternately with and without its falling particles (the object
// switched off and on again between frames, the particles kept), so that the load of a shared
// machine weighs on both halves alike.
Cost Measure(WeatherType kind, const char* object) {
    Rig& r = Get();
    WeatherSetup::startKind = kind;
    r.engine->LoadScene("Weather");
    // Five seconds until the kind starts its rain or snow, then long enough for the slowest
    // flakes to fill the box.
    for (int i = 0; i < WarmUpFrames(); ++i) r.app->Frame(1 / 60.0f, false);
    engine::GameObject* falling = r.engine->scene().Find(object);
    Cost cost;
    if (!falling) return cost;
    std::vector<double> with, without;
    for (int i = 0; i < 400; ++i) {
        const bool on = i % 2 == 0;
        falling->SetActive(on);
        const auto t0 = Clock::now();
        r.app->Frame(1 / 60.0f, false);
        glFinish();
        (on ? with : without)
            .push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    falling->SetActive(true);
    cost.particles = falling->GetComponent<engine::ParticleSystem>()->particleCount();
    std::sort(with.begin(), with.end());
    std::sort(without.begin(), without.end());
    cost.with = with[with.size() / 2];
    cost.without = without[without.size() / 2];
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
    for (auto _ : state)
        for (const Kind& k : kinds) {
            const Cost c = Measure(k.type, k.object);
            state.counters[std::string(k.name) + "_frame_ms"] = c.with;
            state.counters[std::string(k.name) + "_extra_ms"] = c.with - c.without;
            state.counters[std::string(k.name) + "_particles"] = c.particles;
        }
    // Close the window and the engine now rather than among the program's static objects.
    WeatherSetup::startKind.reset();
    r.app.reset();
    r.engine.reset();
}
BENCHMARK(BM_PrecipitationFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
