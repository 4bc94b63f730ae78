// World generation: noise samples, one chunk layer of terrain, one whole column through the world
// generator, and the loading phase of the game scene run headless.
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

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

// The game scene from its load to the end of the loading screen, frame by frame at 60 frames a
// second: the frames it takes, and the worst single frame.
void BM_GameScene_LoadingPhase(benchmark::State& state) {
    double worst = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>(Options());
        std::string error;
        if (!RegisterGameScenes(*engine, error)) state.SkipWithError(error.c_str());
        state.ResumeTiming();
        engine->LoadScene(SceneNames::Game);
        while (!GameScene::LoadingEndFrame(engine->scene()) && engine->frameCount() < 5000) {
            const double before = ThreadCpuMs();
            engine->Step(1 / 60.f);
            worst = std::max(worst, ThreadCpuMs() - before);
        }
        frames = engine->frameCount();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames));
    state.counters["worst_frame_ms"] = benchmark::Counter(worst);
}
BENCHMARK(BM_GameScene_LoadingPhase)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
