// The kept world: what a save costs the frame that asks for it and the writer thread, how long
// reading one takes, and how much later a continued world is playable than a new one.
#include <unistd.h>

#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "generation/WorldGenerator.h"
#include "platform/runtime/Engine.h"
#include "save/SaveKeeper.h"
#include "save/SaveSlot.h"
#include "scenes/AppScenes.h"
#include "scenes/GameScene.h"
#include "scenes/ProcessState.h"
#include "scenes/SceneNames.h"
#include "world/BlockSet.h"
#include "world/Map.h"

namespace {

namespace fs = std::filesystem;
constexpr int kCells = 10000;

// A data folder of this program's own, emptied first.
fs::path Folder(const char* name) {
    const fs::path dir = fs::temp_directory_path() /
                         ("blockisle-save-bench-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

engine::Engine::Options Options(const fs::path& dir) {
    return {.seed = 1, .settingsPath = (dir / "settings.txt").string()};
}

// Loads the world scene and steps it until the player may play: the loading has ended and the kept
// state, if any, is back. Returns the frames that took.
long UntilPlayable(engine::Engine& e) {
    e.LoadScene(SceneNames::Game);
    for (int i = 0; i < 6000; ++i) {
        e.Step(1 / 60.f);
        const SaveKeeper* keeper = e.scene().FindObjectOfType<SaveKeeper>();
        if (keeper && keeper->restored()) break;
    }
    return e.frameCount();
}

// 10,000 changed cells over 25 columns of the loaded island, stone and empty by turns.
void Change(Map& map) {
    const Block* stone = map.GetBlockSet()->GetBlock("Stone");
    for (int i = 0; i < kCells; ++i) {
        const int column = i % 25;
        const Vector3i cell((column % 5 - 2) * 16 + i % 16, 40 + (i / 400) % 40,
                            (column / 5 - 2) * 16 + (i / 16) % 16);
        map.GetChanges().Record(cell, i % 2 ? BlockData(stone) : BlockData());
    }
}

// A new world in `dir`, played until playable, with its 10,000 changes unless told otherwise.
std::unique_ptr<engine::Engine> PlayedWorld(const fs::path& dir, benchmark::State& state,
                                            bool change = true) {
    ResetProcessState();
    auto e = std::make_unique<engine::Engine>(Options(dir));
    std::string error;
    if (!RegisterAppScenes(*e, error)) state.SkipWithError(error.c_str());
    UntilPlayable(*e);
    if (change) Change(*e->scene().FindObjectOfType<Map>());
    return e;
}

// The part of a save the frame pays: the state copied out of the scene.
void BM_Save_CaptureOnTheFrame(benchmark::State& state) {
    const fs::path dir = Folder("capture");
    const std::unique_ptr<engine::Engine> e = PlayedWorld(dir, state);
    const SaveKeeper* keeper = e->scene().FindObjectOfType<SaveKeeper>();
    size_t cells = 0;
    for (auto _ : state) {
        const std::optional<SaveData> d = keeper->Capture();
        cells = d ? d->cells.size() : 0;
        benchmark::DoNotOptimize(cells);
    }
    if (cells != kCells) state.SkipWithError("the changes were not all captured");
    state.counters["cells"] = static_cast<double>(cells);
    ResetProcessState();
}
BENCHMARK(BM_Save_CaptureOnTheFrame)->Unit(benchmark::kMillisecond);

SaveData Sample() {
    SaveData d;
    d.seed = 1;
    d.blocks = {{"Stone", 0}};
    for (int i = 0; i < kCells; ++i)
        d.cells.push_back({Vector3i(i % 97 - 48, 40 + i % 40, i / 97 - 50), i % 2, i % 4});
    return d;
}

// The writer thread's part: the text made and the file replaced.
void BM_Save_TextAndWrite(benchmark::State& state) {
    const fs::path dir = Folder("write");
    SaveSlot slot((dir / "world.json").string());
    const SaveData d = Sample();
    for (auto _ : state) slot.Write(d, true);
    state.counters["bytes"] = static_cast<double>(fs::file_size(dir / "world.json"));
    fs::remove_all(dir);
}
BENCHMARK(BM_Save_TextAndWrite)->Unit(benchmark::kMillisecond);

// Reading and checking the file, as the menu does when it opens.
void BM_Save_Read(benchmark::State& state) {
    const fs::path dir = Folder("read");
    SaveSlot slot((dir / "world.json").string());
    slot.SetBlockNames({"Stone"});
    slot.Write(Sample(), true);
    for (auto _ : state) {
        slot.Refresh();
        if (!slot.CanContinue()) state.SkipWithError("the save did not read");
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_Save_Read)->Unit(benchmark::kMillisecond);

// From the world scene's load to the first playable frame: a new world (0), the same world
// continued with its 10,000 changed cells (1), and continued with none (2), which tells the
// save's own cost from that of building a world with 5,000 more empty cells to light.
void BM_Save_TimeToPlayable(benchmark::State& state) {
    const bool continued = state.range(0) >= 1;
    const size_t changes = state.range(0) == 1 ? kCells : 0;
    const fs::path dir = Folder(continued ? "continue" : "new");
    if (continued) PlayedWorld(dir, state, changes > 0);  // written as its program ends
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetProcessState();
        auto e = std::make_unique<engine::Engine>(Options(dir));
        std::string error;
        if (!RegisterAppScenes(*e, error, continued)) state.SkipWithError(error.c_str());
        state.ResumeTiming();
        frames = UntilPlayable(*e);
        state.PauseTiming();
        if (e->scene().FindObjectOfType<Map>()->GetChanges().Count() != changes)
            state.SkipWithError("the world was not the one asked for");
        // Leaving writes the world; a continued one is written back as it was read.
        e.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    fs::remove_all(dir);
    ResetProcessState();
}
BENCHMARK(BM_Save_TimeToPlayable)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
