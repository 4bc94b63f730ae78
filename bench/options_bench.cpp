// What a view distance costs the world generator's follow phase, per frame of the game scene
// (headless: generation, lighting, meshing and every component, no drawing).
#include <benchmark/benchmark.h>

#include <memory>

#include "generation/WorldGenerator.h"
#include "options/Options.h"
#include "platform/runtime/Engine.h"
#include "scenes/GameScene.h"
#include "scenes/SceneNames.h"

namespace {

// The game scene past its origin phase, with the view distance set.
std::unique_ptr<engine::Engine> FollowingWorld(int viewDistance) {
    Options::Current().ResetToDefaults();
    Options::Current().Set(Options::kViewDistance, viewDistance);
    auto e = std::make_unique<engine::Engine>(
        engine::Engine::Options{.seed = 1, .settingsPath = "/dev/null"});
    std::string error;
    RegisterGameScenes(*e, error);
    e->LoadScene(SceneNames::Game);
    const auto* generator = e->scene().FindObjectOfType<WorldGenerator>(true);
    while (generator->ch <= WorldGenerator::ORIGIN_RUNS && e->frameCount() < 5000)
        e->Step(1 / 60.f);
    return e;
}

// One iteration is one frame while the player walks east at 6 blocks a second, high over the
// terrain: the generator keeps taking the columns the walk brings into reach.
void BM_FollowPhase_WalkingFrame(benchmark::State& state) {
    auto e = FollowingWorld(static_cast<int>(state.range(0)));
    engine::GameObject* player = e->scene().FindWithTag("Player");
    float x = 0;
    for (auto _ : state) {
        x += 0.1f;
        player->transform().SetPosition(glm::vec3(x, 120.0f, 0.0f));
        e->Step(1 / 60.f);
    }
    state.counters["columns_built"] = GameScene::ColumnsBuilt(e->scene());
    state.counters["blocks_walked"] = x;
    Options::Current().ResetToDefaults();
}
BENCHMARK(BM_FollowPhase_WalkingFrame)
    ->Arg(0)
    ->Arg(4)
    ->Arg(8)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// One iteration is one frame standing still once everything in reach is built: the search that
// finds nothing.
void BM_FollowPhase_IdleFrame(benchmark::State& state) {
    auto e = FollowingWorld(static_cast<int>(state.range(0)));
    const auto* generator = e->scene().FindObjectOfType<WorldGenerator>(true);
    for (int i = 0; i < 20000 && generator->building; ++i) e->Step(1 / 60.f);
    // The radius around the start fills: a column comes every dozen frames or so, so none in
    // 120 frames means it is full.
    for (int i = 0, last = -1, still = 0; i < 4000 && still < 120; ++i) {
        e->Step(1 / 60.f);
        const int built = GameScene::ColumnsBuilt(e->scene());
        still = built == last ? still + 1 : 0;
        last = built;
    }
    for (auto _ : state) e->Step(1 / 60.f);
    state.counters["columns_built"] = GameScene::ColumnsBuilt(e->scene());
    Options::Current().ResetToDefaults();
}
BENCHMARK(BM_FollowPhase_IdleFrame)->Arg(0)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
