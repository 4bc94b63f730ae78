#include "generation/WorldGenerator.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "generation/ViewDistance.h"
#include "options/Options.h"
#include "platform/render/RenderSettings.h"

#include "lighting/ChunkSunLightComputer.h"
#include "lighting/LightComputer.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Random.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "shared/SharedState.h"
#include "world/BlockSet.h"
#include "world/Chunk.h"
#include "world/ChunkRendererBase.h"
#include "world/Map.h"
#include "world/WorldReach.h"

bool WorldGenerator::load_end = false;

void WorldGenerator::Awake() {
    engine::GameObject* found = engine().scene().FindWithTag("Player");
    player = found ? found->handle() : engine::Handle<engine::GameObject>();
    ads_int = 0;
    ch = 0;
    time_loading = 0;
    // A new world loads: what waits for its loading must not see the previous world's end.
    load_end = false;

    map = gameObject().GetComponent<Map>();
    seed = engine().random().GetSeed();
    engine::Random terrainRandom(seed);
    terrainGenerator = std::make_unique<TerrainGenerator>(*map, terrainRandom);
    builtColumns.clear();
    if (!wallMs) wallMs = [] { return engine::FrameStats::WallMs(); };

    // One tree generator per pairing of equally placed "Wood" and "Leaves" blocks.
    const BlockSet* set = map->GetBlockSet();
    const std::vector<Block*> woods = set ? set->GetBlocks("Wood") : std::vector<Block*>();
    const std::vector<Block*> leaves = set ? set->GetBlocks("Leaves") : std::vector<Block*>();
    const size_t n = std::max(woods.size(), leaves.size());
    treeGenerator.clear();
    if (!woods.empty() && !leaves.empty())
        for (size_t i = 0; i < n; ++i)
            treeGenerator.emplace_back(*map, woods[i % woods.size()], leaves[i % leaves.size()]);
}

void WorldGenerator::Update() {
    engine::RenderSettings::fogEnd = ViewDistance::FogEnd(Options::Current().viewDistance());
    if (ads_int == 1 && engine().time().wallClock)
        StepWithinBudget();
    else if (!building)
        StartBuilding();
    if (time_loading < LOADING_COLUMNS) {
        SetActive(loading, true);
        SetActive(inv, false);
        SetActive(touchControls, false);
    } else if (ads_int == 0) {
        if (engine::GameObject* p = player.get())
            SharedState::hands.startovie_koord = p->transform().position();
        Show_ADS(loading.get(), touchControls.get(), inv.get());
        ads_int = 1;
    }
}

void WorldGenerator::StartBuilding() {
    engine::Routine routine = Building();
    running_ = routine.handle();
    StartRoutine(std::move(routine));
}

void WorldGenerator::StepBuilding() {
    if (!building || !running_ || running_.done()) return;
    engine().routines().ResumeNow(running_);
}

void WorldGenerator::StepWithinBudget() {
    // The step the routine pass would make is made here, and as many more as the budget allows;
    // each leaves the routine waiting for a frame after this one, so the pass adds none.
    const double start = wallMs();
    do {
        if (building)
            StepBuilding();
        else
            StartBuilding();
        // A routine that found no column to build waits for the next frame's.
        if (!building) break;
    } while (wallMs() - start < BUILD_BUDGET_MS);
}

uint64_t WorldGenerator::ColumnSeed(uint64_t seed, int cx, int cz) {
    // splitmix64 over the seed and both coordinates: neighbouring columns get unrelated streams.
    auto mix = [](uint64_t z) {
        z += 0x9e3779b97f4a7c15ull;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    };
    const uint64_t x = static_cast<uint32_t>(cx), z = static_cast<uint32_t>(cz);
    return mix(mix(mix(seed) ^ x) ^ (z << 1));
}

uint64_t WorldGenerator::Fingerprint() const {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    auto add = [&hash](uint64_t v) {
        for (int i = 0; i < 8; ++i, v >>= 8) hash = (hash ^ (v & 0xff)) * 1099511628211ull;
    };
    if (!map) return hash;
    std::vector<Vector2i> columns = builtColumns;
    std::sort(columns.begin(), columns.end(), [](const Vector2i& a, const Vector2i& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    // Block names, not their slots, so the figure stays put when the block set's order moves.
    std::unordered_map<const Block*, uint64_t> nameHash;
    auto nameOf = [&nameHash](const Block* b) {
        auto [it, fresh] = nameHash.try_emplace(b, 0);
        if (fresh) it->second = std::hash<std::string>{}(b->GetName());
        return it->second;
    };
    const List3D<Chunk>& chunks = map->GetChunks();
    for (const Vector2i& c : columns) {
        add(static_cast<uint32_t>(c.x));
        add(static_cast<uint32_t>(c.y));
        for (int cy = chunks.GetMinY(); cy < chunks.GetMaxY(); ++cy) {
            const Chunk* chunk = map->GetChunk(Vector3i(c.x, cy, c.y));
            if (!chunk) continue;
            add(static_cast<uint32_t>(cy));
            for (int z = 0; z < 16; ++z)
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x) {
                        const BlockData cell = chunk->GetBlock(x, y, z);
                        const Block* b = cell.GetBlock();
                        add(b ? nameOf(b) ^ static_cast<uint64_t>(cell.GetDirection()) : 0);
                    }
        }
    }
    return hash;
}

void WorldGenerator::Show_ADS(engine::GameObject* loadingObject, engine::GameObject* touchObject,
                              engine::GameObject* invObject) {
    if (loadingObject) loadingObject->SetActive(false);
    load_end = true;
    if (invObject) invObject->SetActive(true);
    if (touchObject) touchObject->SetActive(true);
    engine().ads().Show(LOADING_AD_MASK);
    loadingEndFrame = engine().frameCount();
}

engine::Routine WorldGenerator::Building() {
    building = true;
    Vector3i reference;
    int radius;
    if (ch <= ORIGIN_RUNS) {
        ++ch;
        reference = originColumn;
        radius = ORIGIN_RADIUS;
    } else {
        // Truncated toward zero, then shifted: x = -0.5 belongs to column 0.
        const engine::Camera* camera = engine::Camera::main(scene());
        const engine::GameObject* follow = camera ? &camera->gameObject() : player.get();
        const glm::vec3 p = follow ? follow->transform().position() : glm::vec3(0.0f);
        const std::optional<Vector3i> cell = WorldReach::CellOf(p);
        if (!cell) {
            // A broken position: build nothing rather than follow it.
            building = false;
            co_return;
        }
        reference = Chunk::ToChunkPosition(*cell);
        radius = ViewDistance::FollowRadius(Options::Current().viewDistance());
    }
    const std::optional<Vector3i> column =
        columnMap.GetClosestEmptyColumn(reference.x, reference.z, radius);
    if (!column) {
        building = false;
        co_return;
    }
    const int cx = column->x, cz = column->z;
    columnMap.SetBuilt(cx, cz);
    builtColumns.emplace_back(cx, cz);
    co_await GenerateColumn(cx, cz);
    ApplyChanges(cx, cz);
    co_await engine::NextFrame{};
    ChunkSunLightComputer::ComputeRays(*map, cx, cz);
    ChunkSunLightComputer::Scatter(*map, columnMap, cx, cz);
    terrainGenerator->GeneratePlants(cx, cz);
    // Grass grows on dirt the player put there; the player's choice stands.
    ApplyChanges(cx, cz);
    if (const auto* changes = map->GetChanges().InColumn(cx, cz))
        for (const WorldChanges::Change& c : *changes)
            if (c.content.GetLight() > 0) LightComputer::RecomputeLightAtPosition(*map, c.cell);
    ++time_loading;
    co_await BuildColumn(cx, cz);
    building = false;
}

engine::Routine WorldGenerator::GenerateColumn(int cx, int cz) {
    co_await terrainGenerator->Generate(cx, cz);
    co_await engine::NextFrame{};
    const int x = cx * 16 + 8, z = cz * 16 + 8;
    const int y = map->GetMaxY(x, z) + 1;
    if (treeGenerator.empty()) co_return;
    engine::Random random(ColumnSeed(seed, cx, cz));
    const int pick = random.Range(0, static_cast<int>(treeGenerator.size()));
    treeGenerator[pick].Generate(x, y, z, random);
}

engine::Routine WorldGenerator::BuildColumn(int cx, int cz) {
    // The store's layer range is read afresh each step, as it may grow meanwhile.
    for (int cy = map->GetChunks().GetMinY(); cy < map->GetChunks().GetMaxY(); ++cy) {
        Chunk* chunk = map->GetChunk(Vector3i(cx, cy, cz));
        if (!chunk) continue;
        if (ChunkRendererBase* renderer = chunk->GetChunkRendererInstance()) renderer->SetDirty();
        co_await engine::NextFrame{};
    }
}

void WorldGenerator::ApplyChanges(int cx, int cz) {
    const WorldChanges& changes = map->GetChanges();
    if (changes.Count() == 0) return;
    const int x0 = cx * 16 - 1, x1 = cx * 16 + 16, z0 = cz * 16 - 1, z1 = cz * 16 + 16;
    for (int nz = cz - 1; nz <= cz + 1; ++nz)
        for (int nx = cx - 1; nx <= cx + 1; ++nx) {
            const std::vector<WorldChanges::Change>* column = changes.InColumn(nx, nz);
            if (!column) continue;
            for (const WorldChanges::Change& c : *column)
                if (c.cell.x >= x0 && c.cell.x <= x1 && c.cell.z >= z0 && c.cell.z <= z1 &&
                    map->GetBlock(c.cell) != c.content)
                    map->SetBlock(c.content, c.cell);
        }
}

void WorldGenerator::SetActive(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}
