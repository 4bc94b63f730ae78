// Drawing cost of the generated world off-screen at 1280 x 720: the time from start to the end of
// loading (and to the whole origin disc), then, with the disc built, a view over the sea toward an
// island and a view over the treetops of the land, and the memory a built column adds over land
// and over sea.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "generation/TerrainGenerator.h"
#include "generation/ViewDistance.h"
#include "generation/WorldGenerator.h"
#include "options/Options.h"
#include "platform/core/FrameStats.h"
#include "platform/core/MathUtil.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/window/WindowedApp.h"
#include "scenes/GameScene.h"
#include "scenes/SceneNames.h"
#include "timeofday/DayNightRig.h"
#include "timeofday/ToD_Base.h"
#include "world/Block.h"
#include "world/Map.h"
#include "world/Vector3i.h"

namespace {

constexpr int kDiscColumns = 113;
using Clock = std::chrono::steady_clock;

void SavePicture(engine::WindowedApp& app, const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "blockisle-render";
    std::filesystem::create_directories(dir);
    std::string e;
    app.SaveScreenshot((dir / (name + ".png")).string(), e);
}

// BLOCKISLE_BENCH_SEED picks another world; 1 by default.
uint64_t Seed() {
    const char* s = std::getenv("BLOCKISLE_BENCH_SEED");
    return s && *s ? std::strtoull(s, nullptr, 10) : 1;
}

// BLOCKISLE_BENCH_FIXED_STEP=1 runs the disc at 1/60 s and one column step a frame, as a headless
// run does, instead of a window's pace (the wall time of the frame before, and column steps
// within the frame's budget after the loading); the loading behind the card always steps 1/60 s.
// The world depends on the seed alone either way; the fixed step makes the frame counts repeat.
bool FixedStep() {
    const char* s = std::getenv("BLOCKISLE_BENCH_FIXED_STEP");
    return s && *s && *s != '0';
}

// BLOCKISLE_BENCH_VIEW_DISTANCE sets the player's view distance option (0 by default, the
// designed distance) before the world loads, e.g. 8 for the memory a column takes on a walk at
// that distance.
int ViewDistanceOption() {
    const char* s = std::getenv("BLOCKISLE_BENCH_VIEW_DISTANCE");
    return s && *s ? std::atoi(s) : 0;
}

struct World {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::WindowedApp> app;
    ToD_Base* clock = nullptr;
    engine::Camera* camera = nullptr;
    double loadSeconds = 0;
    long loadFrames = 0;
    double loadRssMb = 0;
    double discSeconds = 0;
    long discFrames = 0;
    glm::vec3 eye{0};
    float seaHeading = 0;
    float leafyHeading = 0;
    std::string error;
};

bool IsWater(const Map& map, int x, int z) {
    const int top = map.GetMaxY(x, z);
    const Block* b = map.GetBlock(x, top, z).GetBlock();
    return top <= TerrainGenerator::WATER_LEVEL || (b && b->GetName() == "Water");
}

bool IsLeafy(const Map& map, int x, int z) {
    const Block* b = map.GetBlock(x, map.GetMaxY(x, z), z).GetBlock();
    return b && b->GetName() == "Leaves";
}

// From the player's eye on the start island, the heading along which `count` holds for the most
// top cells within the built disc, toward the horizon.
template <typename Count>
float FindHeading(const Map& map, const glm::vec3& eye, Count count) {
    float best = 0;
    int bestCount = -1;
    for (int h = 0; h < 32; ++h) {
        const float a = glm::radians(h * 11.25f);
        const glm::vec2 d(std::sin(a), std::cos(a));
        int n = 0;
        for (int r = 10; r < 96; ++r)
            n += count(map, int(std::lround(eye.x + d.x * r)), int(std::lround(eye.z + d.y * r)));
        if (n > bestCount) bestCount = n, best = h * 11.25f;
    }
    return best;
}

void Look(World& w, float heading) {
    w.camera->transform().SetLocalEulerAngles({4.0f, heading, 0.0f});  // just below the horizon
}

// The engine and window, run until the loading screen is over; the first call does the loading.
World& Loaded() {
    static World w = [] {
        World world;
        const auto start = Clock::now();
        world.engine = std::make_unique<engine::Engine>(engine::Engine::Options{
            .seed = Seed(), .settingsPath = "/tmp/blockisle-render-bench.settings"});
        engine::Engine& e = *world.engine;
        if (!RegisterGameScenes(e, world.error)) return world;
        if (const int d = ViewDistanceOption(); d > 0)
            Options::Current().Set(Options::kViewDistance, d);
        engine::WindowOptions o;
        o.offscreen = true;
        o.mute = true;
        world.app = engine::WindowedApp::Create(e, o, world.error);
        if (!world.app) return world;
        e.LoadScene(SceneNames::Game);
        // The scene brings its own clock; a bare world gets one here.
        world.clock = e.scene().FindObjectOfType<ToD_Base>();
        if (!world.clock) world.clock = DayNightRig::Create(e.scene());
        world.clock->_iStartHour = 12;
        world.clock->_fTimeMultiplier = 0;
        // Paced as the game paces it: behind the loading card most frames are not drawn.
        while (!GameScene::LoadingEndFrame(e.scene()) && e.frameCount() < 20000) {
            if (e.frameCount() == 200) {
                world.app->Frame(1 / 60.0f, false);  // drawn and kept for the picture
                SavePicture(*world.app, "loading");
            } else {
                world.app->PacedFrame();
            }
        }
        world.loadSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        world.loadFrames = e.frameCount();
        world.loadRssMb = engine::FrameStats::PeakRssMb();
        return world;
    }();
    return w;
}

// The loaded world with the whole origin disc built and the bench camera in place.
World& Get() {
    static World& w = [&]() -> World& {
        World& world = Loaded();
        if (!world.app) return world;
        engine::Engine& e = *world.engine;
        const auto start = Clock::now();
        world.app->Frame(1 / 60.0f, false);
        SavePicture(*world.app, "loading-end");
        // An off-screen window builds like a headless run, a step a frame; the disc is built as
        // a window builds it, and everything after it (the views, the walks) as before.
        e.time().wallClock = !FixedStep();
        while (GameScene::ColumnsBuilt(e.scene()) < kDiscColumns && e.frameCount() < 40000) {
            if (FixedStep())
                world.app->Frame(1 / 60.0f);
            else
                world.app->PacedFrame();
        }
        e.time().wallClock = false;
        world.discSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        world.discFrames = e.frameCount() - world.loadFrames;
        for (int i = 0; i < 30; ++i) world.app->Frame(1 / 60.0f);  // last rebuilds

        const Map* map = e.scene().FindObjectOfType<Map>(true);
        glm::vec3 eyeStart(0, 60, 0);
        if (engine::Camera* c = engine::Camera::main(e.scene()))
            eyeStart = c->transform().position();
        // A hilltop height, so the view reaches over the shore to the horizon.
        world.eye = glm::vec3(
            eyeStart.x, std::max(eyeStart.y + 15.0f, float(TerrainGenerator::WATER_LEVEL) + 30.0f),
            eyeStart.z);
        world.seaHeading = map ? FindHeading(*map, eyeStart, IsWater) : 0.0f;
        world.leafyHeading = map ? FindHeading(*map, eyeStart, IsLeafy) : 180.0f;
        world.camera = e.scene().Create("Bench camera")->AddComponent<engine::Camera>();
        world.camera->depth = 10;
        world.camera->transform().localPosition = world.eye;
        Look(world, world.seaHeading);
        world.app->Frame(1 / 60.0f);
        return world;
    }();
    return w;
}

void Shoot(World& w, float hour, const std::string& name) {
    w.clock->_fCurrentTimeOfDay = hour / 24.0f;
    w.app->Frame(1 / 60.0f);
    w.app->Frame(1 / 60.0f, false);
    SavePicture(*w.app, name);
}

// Start to the end of the loading screen: engine, window, scene and every loading frame, then
// the rest of the origin disc. The process loads once (the views below look at that world), so
// the figures are the counters, the same in every repetition; the timed loop only looks the
// loaded world up.
void BM_LoadingWindowed_Counters(benchmark::State& state) {
    World* w = nullptr;
    for (auto _ : state) w = &Loaded();
    if (!w->app) {
        state.SkipWithError(w->error.c_str());
        return;
    }
    state.counters["load_wall_s"] = w->loadSeconds;
    state.counters["load_frames"] = double(w->loadFrames);
    state.counters["load_peak_rss_mb"] = w->loadRssMb;
    Get();
    state.counters["disc_wall_s"] = w->discSeconds;
    state.counters["disc_frames"] = double(w->discFrames);
    state.counters["peak_rss_mb"] = engine::FrameStats::PeakRssMb();
}
BENCHMARK(BM_LoadingWindowed_Counters)->Iterations(1)->Unit(benchmark::kMillisecond);

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// One iteration is one frame of the view at `heading`: the CPU time of the render submission, and
// the whole frame with the GPU (llvmpipe) finished.
void MeasureView(benchmark::State& state, float World::*heading) {
    World& w = Get();
    if (!w.app) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    w.clock->_fCurrentTimeOfDay = 0.5f;
    Look(w, w.*heading);
    w.app->Frame(1 / 60.0f);
    std::vector<double> submit, own, frame;
    // CPU time of every thread (llvmpipe shades on a pool of its own), which unlike the frame
    // rate hardly depends on what else the machine is running.
    const double cpuBefore = ProcessCpuMs();
    // Under `valgrind --tool=callgrind --instr-atstart=no` only the measured frames are counted
    // (outside valgrind these do nothing), which on a busy machine is steadier than any clock.
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        w.app->Frame(1 / 60.0f);
        glFinish();
        frame.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        submit.push_back(w.app->renderer().stats().submitMilliseconds);
        own.push_back(w.app->renderer().stats().submitMilliseconds -
                      w.app->renderer().stats().drawCallMilliseconds);
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    const double cpuPerFrame =
        (ProcessCpuMs() - cpuBefore) / double(std::max<size_t>(frame.size(), 1));
    std::sort(submit.begin(), submit.end());
    std::sort(own.begin(), own.end());
    std::sort(frame.begin(), frame.end());
    const auto& s = w.app->renderer().stats();
    state.counters["chunks_loaded"] = s.renderersLoaded;
    state.counters["chunks_drawn"] = s.renderersDrawn;
    state.counters["tris_loaded"] = double(s.trianglesLoaded);
    state.counters["tris_drawn"] = double(s.trianglesDrawn);
    state.counters["tris_drawn_pct"] =
        s.trianglesLoaded ? 100.0 * double(s.trianglesDrawn) / double(s.trianglesLoaded) : 0.0;
    state.counters["submit_ms_median"] = submit[submit.size() / 2];
    state.counters["submit_own_ms_median"] = own[own.size() / 2];
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["frame_ms_median"] = frame[frame.size() / 2];
    state.counters["fps"] = 1000.0 / frame[frame.size() / 2];
    state.counters["cpu_ms_per_frame"] = cpuPerFrame;
    state.counters["cores"] = double(std::thread::hardware_concurrency());
    // The meshes' GPU bytes over their vertices: vertex, colour and index data together.
    state.counters["bytes_per_vertex"] =
        s.gpuMeshVertices ? double(s.gpuMeshBytes) / double(s.gpuMeshVertices) : 0.0;
    state.counters["gpu_mesh_mb"] = double(s.gpuMeshBytes) / (1024.0 * 1024.0);
    state.counters["peak_rss_mb"] = engine::FrameStats::PeakRssMb();
}

void BM_ViewOverTheSea(benchmark::State& state) {
    MeasureView(state, &World::seaHeading);
}
BENCHMARK(BM_ViewOverTheSea)->Iterations(30)->Unit(benchmark::kMillisecond);

// The land side: the heading with the most treetops, the costliest kind of view per pixel
// (leaves are cut-out and stack several layers deep).
void BM_LeafyHorizon(benchmark::State& state) {
    MeasureView(state, &World::leafyHeading);
}
BENCHMARK(BM_LeafyHorizon)->Iterations(30)->Unit(benchmark::kMillisecond);

// The leafy view with the player's "fast" leaves: the canopies as their outer shells. The option
// is put back afterwards, with every chunk rebuilt.
void BM_LeafyHorizonFastLeaves(benchmark::State& state) {
    World& w = Get();
    if (!w.app) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    Options::Current().Set(Options::kFastLeaves, 1);
    for (int i = 0; i < 3; ++i) w.app->Frame(1 / 60.0f);  // every chunk rebuilt
    Look(w, w.leafyHeading);
    Shoot(w, 12.0f, "leafy-noon-fast-leaves");
    MeasureView(state, &World::leafyHeading);
    Options::Current().Set(Options::kFastLeaves, 0);
    for (int i = 0; i < 3; ++i) w.app->Frame(1 / 60.0f);
}
BENCHMARK(BM_LeafyHorizonFastLeaves)->Iterations(30)->Unit(benchmark::kMillisecond);

// One iteration: five pictures of the two views at noon, sunset and night (written to the
// temporary folder).
void BM_DayNightPictures(benchmark::State& state) {
    World& w = Get();
    if (!w.app) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    Look(w, w.seaHeading);
    for (auto _ : state) {
        w.app->overlay().visible = true;
        Shoot(w, 12.0f, "island-noon-overlay");
        w.app->overlay().visible = false;
        Shoot(w, 12.0f, "island-noon");
        Shoot(w, 17.6f, "island-sunset");
        Shoot(w, 0.5f, "island-night");
        Look(w, w.leafyHeading);
        Shoot(w, 12.0f, "leafy-noon");
        Look(w, w.seaHeading);
    }
}
BENCHMARK(BM_DayNightPictures)->Iterations(1)->Unit(benchmark::kMillisecond);

// Resident memory now, from /proc (the peak alone cannot show growth).
double RssMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Bytes the program has allocated and not freed now (malloc's own count, GPU buffers of the
// software renderer among them): unlike the resident memory, it does not hide new columns in
// pages that earlier frees left resident.
double HeapMb() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// Bytes the map's stores hold now: its chunks of cells and its two light stores' chunks.
struct WorldBytes {
    double cells = 0, light = 0;
};
WorldBytes WorldBytesOf(const Map& map) {
    WorldBytes b;
    const List3D<Chunk>& chunks = map.GetChunks();
    for (int x = chunks.GetMinX(); x < chunks.GetMaxX(); ++x)
        for (int y = chunks.GetMinY(); y < chunks.GetMaxY(); ++y)
            for (int z = chunks.GetMinZ(); z < chunks.GetMaxZ(); ++z) {
                if (chunks.SafeGet(x, y, z)) b.cells += double(sizeof(Chunk));
                if (map.GetSunLightmap().lights.GetChunk(x, y, z))
                    b.light += double(sizeof(Chunk3D<uint8_t>));
                if (map.GetLightmap().lights.GetChunk(x, y, z))
                    b.light += double(sizeof(Chunk3D<uint8_t>));
            }
    return b;
}

// Of 16 cells spread over built column (cx, cz), how many show land (not water) at the top.
int LandCells(const Map& map, int cx, int cz) {
    int land = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) land += !IsWater(map, cx * 16 + 2 + 4 * i, cz * 16 + 2 + 4 * j);
    return land;
}

// A walk out of the origin, one per kind of ground, continued by every repetition: from the
// column it stands on it goes to the neighbouring built column with the most land (or the most
// water), never back to one it has stood on if it can help it, the one farther out on a tie.
struct Walk {
    int cx = 0, cz = 0;
    std::set<std::pair<int, int>> visited{{0, 0}};

    void Step(const Map& map, bool overLand) {
        int bestScore = std::numeric_limits<int>::min(), bx = cx, bz = cz;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dz) continue;
                const int x = cx + dx, z = cz + dz;
                const int land = LandCells(map, x, z);
                const int score = (overLand ? land : 16 - land) * 10000 -
                                  (visited.count({x, z}) ? 1000000 : 0) + x * x + z * z;
                if (score > bestScore) bestScore = score, bx = x, bz = z;
            }
        cx = bx, cz = bz;
        visited.insert({cx, cz});
    }
};

constexpr int kWalkColumns = 48;      // built columns per iteration
constexpr int kFramesPerColumn = 40;  // a column takes about ten frames; the rest is slack
constexpr int kDrawnFrames = 20;      // for the last meshes to reach the GPU

// The memory one more built column takes once the disc is done (CPU and llvmpipe's GPU memory
// alike, both in this process): heap_kb_per_column from the allocator's count of bytes in use,
// the steadier figure, rss_kb_per_column from the resident memory, and gpu_mesh_kb_per_column
// the meshes' GPU copies alone (part of both), cells_kb_per_column the map's chunks of cells and
// light_kb_per_column its light stores (part of the heap too; what the heap holds beyond these
// three swings from one repetition to the next and evens out over several). One iteration
// walks the camera on, a column at a time whenever the generator has built all it reaches from
// there, until kWalkColumns more columns are built, in undrawn frames (the generation and
// meshing are the same as in drawn ones), then draws a few frames for the new meshes to reach
// the GPU.
// Bounded by that work: a walk that does not get its columns built within kFramesPerColumn
// frames each fails rather than waits. "over_land" walks over island as long as it can,
// "over_sea" over open sea; path_land_pct is the share of land in the columns it stood on.
void MemoryPerColumn(benchmark::State& state, bool overLand) {
    World& w = Get();
    if (!w.app) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    engine::Engine& e = *w.engine;
    WorldGenerator* generator = e.scene().FindObjectOfType<WorldGenerator>(true);
    if (!generator || !generator->map) {
        state.SkipWithError("no world generator in the scene");
        return;
    }
    const Map& map = *generator->map;
    engine::Camera* player = engine::Camera::main(e.scene());
    if (player && player != w.camera) player->SetEnabled(false);
    w.camera->gameObject().tag = "MainCamera";
    static Walk walks[2];
    Walk& walk = walks[overLand ? 1 : 0];

    // The generator spends its first runs on the origin disc alone, whatever the camera does.
    for (int i = 0;
         i < 2 * WorldGenerator::ORIGIN_RUNS && generator->ch <= WorldGenerator::ORIGIN_RUNS; ++i)
        w.app->Frame(engine::FramePacer::Frame{1 / 60.0f, false});
    // Drawn frames upload every mesh and let go of its CPU copy. They look straight down, so
    // that what the software renderer keeps for a frame's triangles is about the same at
    // every reading.
    const auto upload = [&] {
        w.camera->transform().localPosition =
            glm::vec3(16.0f * float(walk.cx) + 8.0f, w.eye.y, 16.0f * float(walk.cz) + 8.0f);
        w.camera->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        for (int i = 0; i < kDrawnFrames; ++i) w.app->Frame(1 / 60.0f);
    };
    upload();
    const double gpuBefore = double(w.app->renderer().stats().gpuMeshBytes);
    const double before = RssMb(), heapBefore = HeapMb();
    const WorldBytes worldBefore = WorldBytesOf(map);
    const int builtBefore = GameScene::ColumnsBuilt(e.scene());
    const int radius = ViewDistance::FollowRadius(Options::Current().viewDistance());
    int added = 0, pathLand = 0, pathColumns = 0;
    long frames = 0;
    for (auto _ : state) {
        const int target = added + kWalkColumns;
        const long cap = frames + long(kWalkColumns) * kFramesPerColumn;
        while (added < target && frames < cap) {
            if (!generator->building &&
                !generator->columnMap.GetClosestEmptyColumn(walk.cx, walk.cz, radius)) {
                walk.Step(map, overLand);
                pathLand += LandCells(map, walk.cx, walk.cz);
                pathColumns += 16;
            }
            w.camera->transform().localPosition =
                glm::vec3(16.0f * float(walk.cx) + 8.0f, w.eye.y, 16.0f * float(walk.cz) + 8.0f);
            w.app->Frame(engine::FramePacer::Frame{1 / 60.0f, false});
            ++frames;
            added = GameScene::ColumnsBuilt(e.scene()) - builtBefore;
        }
        upload();
        if (added < target) {
            state.SkipWithError("the walk's columns were not built within its frames");
            return;
        }
    }
    const double after = RssMb(), heapAfter = HeapMb();
    const WorldBytes worldAfter = WorldBytesOf(map);
    const double gpuAfter = double(w.app->renderer().stats().gpuMeshBytes);
    state.counters["columns_added"] = added;
    state.counters["frames"] = double(frames);
    state.counters["path_land_pct"] = pathColumns ? 100.0 * pathLand / pathColumns : 0.0;
    state.counters["rss_before_mb"] = before;
    state.counters["rss_after_mb"] = after;
    state.counters["rss_kb_per_column"] = added > 0 ? (after - before) * 1024.0 / added : 0.0;
    state.counters["heap_kb_per_column"] =
        added > 0 ? (heapAfter - heapBefore) * 1024.0 / added : 0.0;
    state.counters["gpu_mesh_kb_per_column"] =
        added > 0 ? (gpuAfter - gpuBefore) / 1024.0 / added : 0.0;
    state.counters["cells_kb_per_column"] =
        added > 0 ? (worldAfter.cells - worldBefore.cells) / 1024.0 / added : 0.0;
    state.counters["light_kb_per_column"] =
        added > 0 ? (worldAfter.light - worldBefore.light) / 1024.0 / added : 0.0;
    state.counters["peak_rss_mb"] = engine::FrameStats::PeakRssMb();
}
BENCHMARK_CAPTURE(MemoryPerColumn, over_land, true)
    ->Name("BM_MemoryPerColumn/over_land")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MemoryPerColumn, over_sea, false)
    ->Name("BM_MemoryPerColumn/over_sea")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Finding the main camera and the drawing camera in the scene of the built disc, as the world
// generator, the options' effects and the renderer do every frame: a walk over the scene's
// cameras only, however many objects the disc holds. One iteration: both lookups.
void BM_FindCamerasInTheBuiltWorld(benchmark::State& state) {
    World& w = Get();
    if (!w.app) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    engine::Scene& scene = w.engine->scene();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Camera::main(scene));
        benchmark::DoNotOptimize(engine::Camera::current(scene));
    }
    state.counters["objects"] = double(scene.objectCount());
}
BENCHMARK(BM_FindCamerasInTheBuiltWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
