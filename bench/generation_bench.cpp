// World generation: noise samples, one chunk layer of terrain, one whole column through the world
// generator, and the loading phase of the game scene run headless, whole and in its parts.
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "content/BlockSetFile.h"
#include "generation/TerrainGenerator.h"
#include "generation/WorldGenerator.h"
#include "lighting/ChunkSunLightComputer.h"
#include "meshing/ChunkRenderer.h"
#include "platform/core/PerlinNoise2D.h"
#include "platform/core/PerlinNoise3D.h"
#include "platform/runtime/Engine.h"
#include "scenes/GameScene.h"
#include "scenes/SceneNames.h"
#include "world/BlockSet.h"
#include "world/Map.h"

namespace {

engine::Engine::Options Options() {
    return {.seed = 1, .settingsPath = "/dev/null"};
}

const BlockSetFile& Blocks() {
    static const BlockSetFile blocks = [] {
        std::string error;
        auto loaded = BlockSetFile::Load(GameScene::DefaultBlockSetPath(), error);
        if (!loaded) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        return std::move(*loaded);
    }();
    return blocks;
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void BM_PerlinNoise3D_Noise(benchmark::State& state) {
    engine::Random random(1);
    engine::PerlinNoise3D noise(0.025f, random);
    float x = 0.37f, sum = 0;
    for (auto _ : state) {
        sum += noise.Noise(x, x * 0.5f + 3, 7 - x);
        x += 1.37f;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PerlinNoise3D_Noise);

void BM_PerlinNoise2D_Noise5Octaves(benchmark::State& state) {
    engine::Random random(1);
    engine::PerlinNoise2D noise(0.0055555557f, random);
    noise.SetOctaves(5).SetPersistence(0.5f);
    float x = 0.37f, sum = 0;
    for (auto _ : state) {
        sum += noise.Noise(x, 11 - x * 0.7f);
        x += 1.37f;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PerlinNoise2D_Noise5Octaves);

// A world scene without the generator component: the map object with its block set and map.
struct World {
    World() : engine(Options()) { object = GameScene::CreateWorld(engine.scene(), Blocks()); }
    Map& map() { return *object->GetComponent<Map>(); }
    engine::Engine engine;
    engine::GameObject* object;
};

// The three material arrays of one chunk and the layer itself (layer 3: water level and islands).
void BM_TerrainGenerator_ChunkLayer(benchmark::State& state) {
    World world;
    TerrainGenerator terrain(world.map(), world.engine.random());
    terrain.terrainNoise.GenerateNoise(0, 0);
    terrain.islandNoise.GenerateNoise(0, 0);
    for (auto _ : state) {
        const Vector3i origin(0, 48, 0);
        terrain.terrainNoise3D.GenerateNoise(origin);
        terrain.islandNoise3D.GenerateNoise(origin);
        terrain.caveNoise3D.GenerateNoise(origin);
        benchmark::DoNotOptimize(terrain.GenerateChunk({0, 3, 0}));
    }
}
BENCHMARK(BM_TerrainGenerator_ChunkLayer)->Unit(benchmark::kMicrosecond);

// Everything the generator does for one column, without the waits between frames: all terrain
// layers, the tree attempt, sun rays and scatter, grass, and a full mesh build of every chunk.
// Columns run along a line, so each has built neighbours to scatter light into; the world starts
// afresh every 32 columns.
void BM_WorldGenerator_Column(benchmark::State& state) {
    std::unique_ptr<World> world;
    WorldGenerator* generator = nullptr;
    int cx = 0;
    long chunks = 0;
    for (auto _ : state) {
        if (!world || cx == 32) {
            state.PauseTiming();
            world.reset();
            world = std::make_unique<World>();
            engine::GameObject* player = world->engine.scene().Create("Player");
            player->tag = "Player";
            generator = world->object->AddComponent<WorldGenerator>();
            cx = 0;
            state.ResumeTiming();
        }
        Map& map = *generator->map;
        TerrainGenerator& terrain = *generator->terrainGenerator;
        generator->columnMap.SetBuilt(cx, 0);
        terrain.terrainNoise.GenerateNoise(cx * 16, 0);
        terrain.islandNoise.GenerateNoise(cx * 16, 0);
        for (int cy = 0;; ++cy) {
            const Vector3i origin(cx * 16, cy * 16, 0);
            terrain.terrainNoise3D.GenerateNoise(origin);
            terrain.islandNoise3D.GenerateNoise(origin);
            terrain.caveNoise3D.GenerateNoise(origin);
            if (!terrain.GenerateChunk({cx, cy, 0})) break;
        }
        const int x = cx * 16 + 8, z = 8;
        generator->treeGenerator[0].GenerateTree(x, map.GetMaxY(x, z) + 1, z);
        ChunkSunLightComputer::ComputeRays(map, cx, 0);
        ChunkSunLightComputer::Scatter(map, generator->columnMap, cx, 0);
        terrain.GeneratePlants(cx, 0);
        for (int cy = map.GetChunks().GetMinY(); cy < map.GetChunks().GetMaxY(); ++cy)
            if (Chunk* chunk = map.GetChunk({cx, cy, 0})) {
                static_cast<ChunkRenderer*>(chunk->GetChunkRendererInstance())->Build();
                ++chunks;
            }
        ++cx;
    }
    state.counters["chunks_per_column"] =
        benchmark::Counter(static_cast<double>(chunks) / state.iterations());
}
BENCHMARK(BM_WorldGenerator_Column)->Unit(benchmark::kMillisecond);

// Loads `scene` in a fresh engine and steps it at 60 frames a second to the end of the loading
// screen: the frames it took, the main thread's CPU milliseconds of those frames, the worst one.
struct Loading {
    long frames = 0;
    double cpuMs = 0;
    double worstMs = 0;
    std::string error;
};
Loading LoadToEnd(benchmark::State& state, const char* scene,
                  const std::function<void(engine::Scene&)>& setup) {
    Loading result;
    state.PauseTiming();
    auto engine = std::make_unique<engine::Engine>(Options());
    if (setup)
        engine->RegisterScene(scene, setup);
    else if (!RegisterGameScenes(*engine, result.error))
        return result;
    state.ResumeTiming();
    const double start = ThreadCpuMs();
    engine->LoadScene(scene);
    while (!GameScene::LoadingEndFrame(engine->scene()) && engine->frameCount() < 5000) {
        const double before = ThreadCpuMs();
        engine->Step(1 / 60.f);
        result.worstMs = std::max(result.worstMs, ThreadCpuMs() - before);
    }
    result.cpuMs = ThreadCpuMs() - start;
    result.frames = engine->frameCount();
    if (!GameScene::LoadingEndFrame(engine->scene())) result.error = "the loading did not end";
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
    return result;
}

// One iteration: a scene from its load to the end of the loading screen, frame by frame at 60
// frames a second: the frames it takes, the main thread's CPU time a frame, the worst frame.
// BM_GameScene_LoadingPhase is the game scene; its parts are scenes that it builds on:
// "/world_alone" is the player's object, the map and the world generator only (the columns'
// generation, light and meshes); "/world_scene" adds what every world scene has (the player's
// movement and building, vitals and items, day and night, the weather, the screens), and the
// game scene adds the creatures. The differences of the times are the parts' costs.
void BareWorld(engine::Scene& scene) {
    engine::GameObject* player = scene.Create("Player");
    player->tag = "Player";
    GameScene::CreateWorld(scene, Blocks())->AddComponent<WorldGenerator>();
}
void WorldScene(engine::Scene& scene) {
    GameScene::SetupWorld(scene, Blocks(), {});
}

void LoadingPhase(benchmark::State& state, const char* scene, void (*setup)(engine::Scene&)) {
    Loading last;
    for (auto _ : state) {
        last = LoadToEnd(state, scene, setup);
        if (!last.error.empty()) {
            state.SkipWithError(last.error.c_str());
            return;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(last.frames));
    state.counters["cpu_ms_per_frame"] =
        benchmark::Counter(last.frames ? last.cpuMs / double(last.frames) : 0.0);
    state.counters["worst_frame_ms"] = benchmark::Counter(last.worstMs);
}
BENCHMARK_CAPTURE(LoadingPhase, game, SceneNames::Game, nullptr)
    ->Name("BM_GameScene_LoadingPhase")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(LoadingPhase, world_alone, "Bench world", BareWorld)
    ->Name("BM_GameScene_LoadingPhase/world_alone")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(LoadingPhase, world_scene, "Bench world scene", WorldScene)
    ->Name("BM_GameScene_LoadingPhase/world_scene")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
