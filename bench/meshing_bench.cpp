// Chunk meshing on a small fixed terrain: 5 x 5 chunk columns of flat ground whose surface is at
// y = 9, with a cave under it, a pond, a few trees (wood trunks, see-through leaves), a plant and
// a cactus, all in the centre chunk, and sunlight computed for the whole area.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "lighting/ChunkSunLightComputer.h"
#include "meshing/ChunkBuilder.h"
#include "meshing/ChunkRenderer.h"
#include "platform/render/MeshFilter.h"
#include "tests/support/BlockWorld.h"
#include "world/ColumnMap.h"
#include "world/Map.h"

namespace {

class Terrain : public BlockWorld {
  public:
    static constexpr int RADIUS = 2;  // chunk columns -2..2 on both axes

    Terrain() : BlockWorld(engine::Engine::Options{.seed = 7, .settingsPath = "/nonexistent/s"}) {
        ChunkRenderer::Install();
        BlockSetBuilder blocks;
        blocks.WithMaterials();
        auto terrain = blocks.AddAtlas("terrain", 8, 8, false);
        auto plants = blocks.AddAtlas("plants", 8, 8, true);
        stone = AddCube(blocks, "Stone", terrain);
        dirt = AddCube(blocks, "Dirt", terrain);
        grass = AddCube(blocks, "Grass", terrain);
        sand = AddCube(blocks, "Sand", terrain);
        wood = AddCube(blocks, "Wood", terrain);
        leaves = AddCube(blocks, "Leaves", plants);
        Fluid* w = blocks.AddFluid("Water", terrain);
        w->face = {0, 0.5f, 0.125f, 0.125f};
        water = w;
        Cactus* c = blocks.AddCactus("Cactus", terrain);
        c->side = {0.125f, 0.5f, 0.125f, 0.125f};
        c->slice = {0.25f, 0.5f, 0.125f, 0.125f};
        cactus = c;
        Cross* p = blocks.AddCross("Flower", plants);
        p->face = {0, 0, 0.125f, 0.125f};
        plant = p;
        Create(blocks, "Map");
        Generate();
        for (int cz = -RADIUS; cz <= RADIUS; ++cz)
            for (int cx = -RADIUS; cx <= RADIUS; ++cx) columns.SetBuilt(cx, cz);
        for (int cz = -RADIUS; cz <= RADIUS; ++cz)
            for (int cx = -RADIUS; cx <= RADIUS; ++cx)
                ChunkSunLightComputer::ComputeRays(*map, cx, cz);
        for (int cz = -RADIUS; cz <= RADIUS; ++cz)
            for (int cx = -RADIUS; cx <= RADIUS; ++cx)
                ChunkSunLightComputer::Scatter(*map, columns, cx, cz);
    }

    // Gives every chunk its renderer and mesh, as after loading.
    void ShowAll() {
        for (int cz = -RADIUS; cz <= RADIUS; ++cz)
            for (int cx = -RADIUS; cx <= RADIUS; ++cx) map->SetDirty({cx, 0, cz});
        engine.Step(1 / 60.f);
    }

    // 0: the centre chunk with every feature; 1: a plain ground chunk with ground all round.
    const Chunk& Fixture(int which) const {
        return *map->GetChunk(which ? Vector3i(1, 0, 1) : Vector3i(0, 0, 0));
    }

    ColumnMap columns;
    const Block *stone, *dirt, *grass, *sand, *wood, *leaves, *water, *cactus, *plant;

  private:
    // Sides, top and bottom on tiles of their own, one row per block.
    static const Block* AddCube(BlockSetBuilder& blocks, const char* name,
                                const std::shared_ptr<Atlas>& atlas) {
        const float row = 0.125f * static_cast<float>(blocks.blocks().size());
        Cube* cube = blocks.AddCube(name, atlas);
        cube->forward = cube->back = cube->right = cube->left = {0, row, 0.125f, 0.125f};
        cube->up = {0.125f, row, 0.125f, 0.125f};
        cube->down = {0.25f, row, 0.125f, 0.125f};
        return cube;
    }

    void Generate() {
        for (int z = -16 * RADIUS; z < 16 * (RADIUS + 1); ++z)
            for (int x = -16 * RADIUS; x < 16 * (RADIUS + 1); ++x)
                for (int y = 0; y <= 9; ++y)
                    map->SetBlock(y == 9 ? grass : (y >= 6 ? dirt : stone), x, y, z);
        // A cave winding under the centre chunk, open to the surface at one end.
        for (int x = 1; x < 15; ++x)
            for (int y = 3; y <= 5; ++y)
                for (int z = 6 + x / 3; z < 9 + x / 3; ++z) map->SetBlock(nullptr, x, y, z);
        for (int y = 5; y <= 9; ++y) map->SetBlock(nullptr, 1, y, 6);
        // A pond two cells deep with a sand rim.
        for (int x = 9; x < 14; ++x)
            for (int z = 1; z < 5; ++z) {
                map->SetBlock(sand, x, 7, z);
                for (int y = 8; y <= 9; ++y) map->SetBlock(water, x, y, z);
            }
        // Trees: a trunk of four and a blob of leaves.
        for (const auto& [tx, tz] : {std::pair{3, 3}, {12, 12}, {6, 13}}) {
            for (int y = 10; y <= 13; ++y) map->SetBlock(wood, tx, y, tz);
            for (int y = 12; y <= 14; ++y)
                for (int dz = -2; dz <= 2; ++dz)
                    for (int dx = -2; dx <= 2; ++dx)
                        if ((dx || dz) && std::abs(dx) + std::abs(dz) + (y - 12) <= 3)
                            map->SetBlock(leaves, tx + dx, y, tz + dz);
            map->SetBlock(leaves, tx, 14, tz);
        }
        map->SetBlock(plant, 8, 10, 8);
        map->SetBlock(sand, 14, 9, 8);
        map->SetBlock(cactus, 14, 10, 8);
        map->SetBlock(cactus, 14, 11, 8);
    }
};

Terrain& SharedTerrain() {
    static Terrain terrain;
    return terrain;
}

void ReportMesh(benchmark::State& state, const engine::Mesh& mesh) {
    state.counters["faces"] = mesh.vertexCount() / 4.0;
    state.counters["vertices"] = mesh.vertexCount();
    state.counters["bytes_per_vertex"] =
        static_cast<double>(2 * sizeof(glm::vec3) + sizeof(glm::vec2) + sizeof(glm::vec4));
}

void BM_BuildChunk(benchmark::State& state) {
    Terrain& t = SharedTerrain();
    const Chunk& chunk = t.Fixture(static_cast<int>(state.range(0)));
    std::shared_ptr<engine::Mesh> mesh = ChunkBuilder::BuildChunk(nullptr, chunk);
    for (auto _ : state) {
        mesh = ChunkBuilder::BuildChunk(std::move(mesh), chunk);
        benchmark::DoNotOptimize(mesh.get());
    }
    ReportMesh(state, *mesh);
}
BENCHMARK(BM_BuildChunk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BuildChunkLighting(benchmark::State& state) {
    Terrain& t = SharedTerrain();
    const Chunk& chunk = t.Fixture(static_cast<int>(state.range(0)));
    std::shared_ptr<engine::Mesh> mesh = ChunkBuilder::BuildChunk(nullptr, chunk);
    for (auto _ : state) {
        ChunkBuilder::BuildChunkLighting(mesh.get(), chunk);
        benchmark::DoNotOptimize(mesh->colors().data());
    }
    ReportMesh(state, *mesh);
}
BENCHMARK(BM_BuildChunkLighting)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Removing one surface block: the edit with its light repair, then the frame in which the touched
// chunks rebuild. Putting the block back (and its frame) is not timed.
void BM_EditSurfaceBlock(benchmark::State& state) {
    Terrain t;
    t.ShowAll();
    const Vector3i pos(7, 9, 5);
    const BlockData ground = t.map->GetBlock(pos);
    for (auto _ : state) {
        t.map->SetBlockAndRecompute(BlockData(), pos);
        t.engine.Step(1 / 60.f);
        state.PauseTiming();
        t.map->SetBlockAndRecompute(ground, pos);
        t.engine.Step(1 / 60.f);
        state.ResumeTiming();
    }
}
// Its untimed undoing costs as much as the edit: a tenth of a second of timed work is enough.
BENCHMARK(BM_EditSurfaceBlock)->Unit(benchmark::kMicrosecond)->MinTime(0.1);

}  // namespace
