// Cell and light reads over a 3 x 3 x 3 block of existing chunks (48 x 48 x 48 cells): the reads
// that meshing, collision and the light floods make for every face, vertex and visited cell.
// "per_read" is the time of one read. The plain benchmarks walk the cells x fastest, as the chunk
// builder does; the "Scattered" ones read the same number of cells at random positions.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "tests/support/BenchWorld.h"

namespace {

constexpr int kSide = 48;  // cells: chunks 0..2 on every axis

struct Filled {
    Filled() {
        std::mt19937 rng(11);
        for (int z = 0; z < kSide; ++z)
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) {
                    if (rng() % 3 == 0)
                        world.map->SetBlock(world.Get(rng() % 2 ? "Stone" : "Dirt"), x, y, z);
                    else
                        world.map->SetBlock(BlockData(), x, y, z);  // every chunk exists
                    world.map->GetLightmap().SetLight(static_cast<uint8_t>(rng() % 16), x, y, z);
                    world.map->GetSunLightmap().SetLight(static_cast<uint8_t>(rng() % 16), x, y, z);
                }
        // Sun heights of rolling ground between y = 8 and 40, so about half the cells lie in the
        // ray.
        for (int z = 0; z < kSide; ++z)
            for (int x = 0; x < kSide; ++x)
                world.map->GetSunLightmap().SetSunHeight(24 + (x * 5 + z * 3) % 33 - 16, x, z);
        // Scattered positions, for reads in no particular order.
        for (int i = 0; i < kSide * kSide * kSide; ++i)
            scattered.emplace_back(static_cast<int>(rng() % kSide), static_cast<int>(rng() % kSide),
                                   static_cast<int>(rng() % kSide));
    }
    BenchWorld world;
    std::vector<Vector3i> scattered;
};

Filled& Data() {
    static Filled data;
    return data;
}

void SetPerRead(benchmark::State& state, int64_t readsPerIteration) {
    state.SetItemsProcessed(state.iterations() * readsPerIteration);
    state.counters["per_read"] = benchmark::Counter(
        static_cast<double>(readsPerIteration),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class Read>
void Walk(benchmark::State& state, Read read) {
    for (auto _ : state) {
        unsigned sum = 0;
        for (int z = 0; z < kSide; ++z)
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) sum += read(x, y, z);
        benchmark::DoNotOptimize(sum);
    }
    SetPerRead(state, int64_t{kSide} * kSide * kSide);
}

template <class Read>
void Scattered(benchmark::State& state, Read read) {
    const std::vector<Vector3i>& cells = Data().scattered;
    for (auto _ : state) {
        unsigned sum = 0;
        for (const Vector3i& p : cells) sum += read(p.x, p.y, p.z);
        benchmark::DoNotOptimize(sum);
    }
    SetPerRead(state, static_cast<int64_t>(cells.size()));
}

auto BlockRead() {
    const Map* map = Data().world.map;
    return [map](int x, int y, int z) {
        return static_cast<unsigned>(map->GetBlock(x, y, z).IsEmpty());
    };
}
auto LightRead() {
    const LightMap* lights = &Data().world.map->GetLightmap();
    return
        [lights](int x, int y, int z) { return static_cast<unsigned>(lights->GetLight(x, y, z)); };
}
auto SunLightRead() {
    const SunLightMap* sun = &Data().world.map->GetSunLightmap();
    return [sun](int x, int y, int z) { return static_cast<unsigned>(sun->GetLight(x, y, z)); };
}

void BM_MapGetBlock(benchmark::State& state) {
    Walk(state, BlockRead());
}
void BM_MapGetBlockScattered(benchmark::State& state) {
    Scattered(state, BlockRead());
}
void BM_LightMapGetLight(benchmark::State& state) {
    Walk(state, LightRead());
}
void BM_LightMapGetLightScattered(benchmark::State& state) {
    Scattered(state, LightRead());
}
void BM_SunLightMapGetLight(benchmark::State& state) {
    Walk(state, SunLightRead());
}
void BM_SunLightMapGetLightScattered(benchmark::State& state) {
    Scattered(state, SunLightRead());
}

}  // namespace

BENCHMARK(BM_MapGetBlock);
BENCHMARK(BM_MapGetBlockScattered);
BENCHMARK(BM_LightMapGetLight);
BENCHMARK(BM_LightMapGetLightScattered);
BENCHMARK(BM_SunLightMapGetLight);
BENCHMARK(BM_SunLightMapGetLightScattered);
