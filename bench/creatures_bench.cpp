// One frame of the game scene with 10 pigs and 10 zombies walking (their AI, animators, motors,
// collision and trigger tests; no drawing), next to the same frame with the creatures removed, so
// the difference is what the creatures cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "creatures/ZombieSpawn.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "scenes/CreaturesSetup.h"
#include "scenes/GameScene.h"
#include "scenes/SceneNames.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The world around the origin built, the first pigs out and a zombie wave called.
std::unique_ptr<engine::Engine> MakeGame(bool creatures) {
    engine::Log::SetEcho(false);
    auto e = std::make_unique<engine::Engine>(
        engine::Engine::Options{.seed = 3, .settingsPath = "/tmp/creatures_bench.settings"});
    std::string error;
    if (!RegisterGameScenes(*e, error)) return nullptr;
    ZombieSpawn::night = false;
    e->LoadScene(SceneNames::Game);
    engine::Scene& scene = e->scene();
    for (int i = 0; i < 6000 && (GameScene::ColumnsBuilt(scene) < 113 || e->time().time < 21); ++i)
        e->Step(kFrame);
    ZombieSpawn::night = true;
    e->Step(kFrame);
    // No more batches or waves while measuring: the count stays at ten of each.
    for (const char* spawner : {"PigSpawner", "ZombieSpawner", "WeaponSpawner"})
        scene.Destroy(scene.Find(spawner));
    if (!creatures) {
        for (const auto& o : scene.objects())
            if (o->tag == "Enemy" || o->name == "Pig") scene.Destroy(o.get());
    }
    // Past the first frames of the new arrivals.
    for (int i = 0; i < 30; ++i) e->Step(kFrame);
    return e;
}

void Frame(benchmark::State& state, bool creatures) {
    std::unique_ptr<engine::Engine> e = MakeGame(creatures);
    if (!e) {
        state.SkipWithError("the block set could not be loaded");
        return;
    }
    for (auto _ : state) e->Step(kFrame);
    state.counters["pigs"] = CreaturesSetup::Pigs(e->scene());
    state.counters["zombies"] = CreaturesSetup::Zombies(e->scene());
    ZombieSpawn::night = false;
}

void BM_GameFrame_10Pigs10Zombies(benchmark::State& state) {
    Frame(state, true);
}
void BM_GameFrame_NoCreatures(benchmark::State& state) {
    Frame(state, false);
}

// 9000 frames: 150 s of game time, inside the creatures' lifetimes (pigs 200 s, zombies 220 s).
BENCHMARK(BM_GameFrame_10Pigs10Zombies)->Unit(benchmark::kMicrosecond)->Iterations(9000);
BENCHMARK(BM_GameFrame_NoCreatures)->Unit(benchmark::kMicrosecond)->Iterations(9000);

}  // namespace
