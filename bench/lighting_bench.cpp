// The light repair of one block edit, and the sunlight of a freshly generated chunk column.
#include <benchmark/benchmark.h>

#include "lighting/ChunkSunLightComputer.h"
#include "lighting/LightComputer.h"
#include "lighting/SunLightComputer.h"
#include "tests/support/BenchWorld.h"
#include "world/ColumnMap.h"

namespace {

// Flat stone ground, topmost cells at y = 9, over chunk columns -1..1 on both axes, with its
// sunlight generated column by column as the world generator does.
struct Ground {
    explicit Ground(bool tower) {
        for (int x = -16; x < 32; ++x)
            for (int z = -16; z < 32; ++z)
                for (int y = 0; y <= 9; ++y) world.map->SetBlock(world.Get("Stone"), x, y, z);
        if (tower)  // twenty blocks on the ground of the neighbouring column (1, 0)
            for (int y = 10; y < 30; ++y) world.map->SetBlock(world.Get("Stone"), 16, y, 8);
        for (int cz = -1; cz <= 1; ++cz)
            for (int cx = -1; cx <= 1; ++cx) Generate(cx, cz);
    }
    void Generate(int cx, int cz) {
        columns.SetBuilt(cx, cz);
        ChunkSunLightComputer::ComputeRays(*world.map, cx, cz);
        ChunkSunLightComputer::Scatter(*world.map, columns, cx, cz);
    }
    // Stores a cell and repairs both light fields, as the editing entry does (without its rebuild
    // requests).
    void Edit(const Block* block, const Vector3i& pos) {
        world.map->SetBlock(BlockData(block), pos);
        SunLightComputer::RecomputeLightAtPosition(*world.map, pos);
        LightComputer::RecomputeLightAtPosition(*world.map, pos);
    }
    BenchWorld world;
    ColumnMap columns;
};

const Vector3i kInAir(8, 20, 8);

void BM_PlaceLampInOpenAir(benchmark::State& state) {
    Ground g(false);
    const Block* lamp = g.world.Get("Lamp");
    for (auto _ : state) {
        g.Edit(lamp, kInAir);
        state.PauseTiming();
        g.Edit(nullptr, kInAir);
        state.ResumeTiming();
    }
}

void BM_RemoveLampInOpenAir(benchmark::State& state) {
    Ground g(false);
    const Block* lamp = g.world.Get("Lamp");
    for (auto _ : state) {
        state.PauseTiming();
        g.Edit(lamp, kInAir);
        state.ResumeTiming();
        g.Edit(nullptr, kInAir);
    }
}

void BM_PlaceStoneOnGround(benchmark::State& state) {
    Ground g(false);
    const Block* stone = g.world.Get("Stone");
    const Vector3i onGround(8, 10, 8);
    for (auto _ : state) {
        g.Edit(stone, onGround);
        state.PauseTiming();
        g.Edit(nullptr, onGround);
        state.ResumeTiming();
    }
}

// ComputeRays then Scatter of chunk column (0, 0), generated after its eight neighbours.
void BM_FreshColumnSunlight(benchmark::State& state) {
    Ground g(true);
    Map& map = *g.world.map;
    for (auto _ : state) {
        state.PauseTiming();
        map.GetSunLightmap() = SunLightMap();
        g.columns = ColumnMap();
        for (int cz = -1; cz <= 1; ++cz)
            for (int cx = -1; cx <= 1; ++cx)
                if (cx != 0 || cz != 0) g.Generate(cx, cz);
        g.columns.SetBuilt(0, 0);
        state.ResumeTiming();
        ChunkSunLightComputer::ComputeRays(map, 0, 0);
        ChunkSunLightComputer::Scatter(map, g.columns, 0, 0);
    }
}

}  // namespace

// One iteration is one edit's repair (or one column's sunlight); the undoing between them is as
// costly as the work or more and is not timed, so a tenth of a second of timed work is enough.
BENCHMARK(BM_PlaceLampInOpenAir)->Unit(benchmark::kMicrosecond)->MinTime(0.1);
BENCHMARK(BM_RemoveLampInOpenAir)->Unit(benchmark::kMicrosecond)->MinTime(0.1);
BENCHMARK(BM_PlaceStoneOnGround)->Unit(benchmark::kMicrosecond)->MinTime(0.1);
BENCHMARK(BM_FreshColumnSunlight)->Unit(benchmark::kMicrosecond)->MinTime(0.1);
