#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "generation/TerrainGenerator.h"
#include "generation/TreeGenerator.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "world/ColumnMap.h"
#include "world/Vector2i.h"
#include "world/Vector3i.h"

class Map;

// Grows the world and runs the loading screen. Each frame it keeps one column-building routine
// running: the nearest column not yet taken gets its terrain and a tree attempt, its sunlight,
// grass on sunlit dirt, and mesh requests for its chunks, one per frame. First a disc of radius 6
// columns around the origin is filled; after that the camera's column and its four edge
// neighbours. The loading screen stays up until 45 columns exist; then the player's position is
// recorded as the start, `load_end` is set, the game controls are shown and an advert requested.
//
// After the loading, a window's frames run further steps of the routine (a terrain layer, the
// tree, the light, a chunk's mesh request: each what one frame did before) until BUILD_BUDGET_MS
// of wall time are spent, so the same columns come in the same order at the pace the frame rate
// allows. Headless and off-screen runs keep one step per frame and replay exactly.
//
// What generation draws at random comes from the run's seed alone (the terrain's noise from one
// stream, each column's tree from a stream of its own), never from the engine's generator that
// weather and creatures share: a seed gives the same world whatever the weather, the frame pace
// or the order the columns are built in.
//
// Lives on the map's object and must be created after the Map, whose block set it reads.
class WorldGenerator : public engine::Component {
  public:
    static constexpr int LOADING_COLUMNS = 45;
    // Origin-phase runs; the 113-column disc is done long before the last.
    static constexpr int ORIGIN_RUNS = 400;
    static constexpr int ORIGIN_RADIUS = 6;
    static constexpr int FOLLOW_RADIUS = 1;
    // Interstitial, skippable or rewarded video.
    static constexpr int LOADING_AD_MASK = 131;
    // Wall time per window frame for column steps after the loading.
    static constexpr double BUILD_BUDGET_MS = 25.0;

    void Awake() override;
    void Update() override;

    engine::Routine Building();
    engine::Routine GenerateColumn(int cx, int cz);
    engine::Routine BuildColumn(int cx, int cz);
    // Writes the map's recorded changes back over a freshly generated column and over the border
    // ring of its neighbours that the column's own generation writes into.
    void ApplyChanges(int cx, int cz);
    void Show_ADS(engine::GameObject* loading, engine::GameObject* touchControls,
                  engine::GameObject* inv);

    // The seed of column (cx, cz)'s own random stream.
    static uint64_t ColumnSeed(uint64_t seed, int cx, int cz);
    // A hash of every cell (block name and direction) of the columns built so far, in column
    // order, so runs can compare their worlds.
    uint64_t Fingerprint() const;

    Map* map = nullptr;
    ColumnMap columnMap;
    std::unique_ptr<TerrainGenerator> terrainGenerator;
    std::vector<TreeGenerator> treeGenerator;
    bool building = false;
    int time_loading = 0;
    int ch = 0;
    int ads_int = 0;
    engine::Handle<engine::GameObject> player;
    // The chunk column the loading disc is centred on: the origin for a new world, the player's
    // column for a continued one.
    Vector3i originColumn;
    // Scene data: set by the scene's set-up.
    engine::Handle<engine::GameObject> loading;
    engine::Handle<engine::GameObject> inv;
    engine::Handle<engine::GameObject> touchControls;

    // True from the end of the current world's loading until the next world starts loading.
    static bool load_end;

    // The frame in which this generator ended the loading screen; -1 before.
    long loadingEndFrame = -1;

    // The run's seed, read when the component is created.
    uint64_t seed = 0;
    // Columns taken, in the order taken.
    std::vector<Vector2i> builtColumns;
    // The wall clock the step budget is measured on, in milliseconds; a test may replace it.
    std::function<double()> wallMs;

  private:
    static void SetActive(const engine::Handle<engine::GameObject>& object, bool on);
    // Starts a Building() routine, which runs at once up to its first wait.
    void StartBuilding();
    // Steps the running Building() routine on at once, past the frame it waits for.
    void StepBuilding();
    // The steps a window's frame adds after the loading.
    void StepWithinBudget();

    engine::Routine::Handle running_;
};
