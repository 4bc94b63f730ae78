#include "scenes/GameScene.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "character/PlayerMovement.h"
#include "character/PlayerStart.h"
#include "character/TouchControlsOverlay.h"
#include "content/BlockSetFile.h"
#include "content/DataFolder.h"
#include "generation/WorldGenerator.h"
#include "meshing/ChunkRenderer.h"
#include "meshing/LeavesStyle.h"
#include "platform/gui/LoadingScreen.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "save/SaveKeeper.h"
#include "save/SaveSlot.h"
#include "scenes/BuildingScene.h"
#include "scenes/CreaturesSetup.h"
#include "scenes/GameOverScreen.h"
#include "scenes/SceneNames.h"
#include "scenes/SeaLook.h"
#include "scenes/SurvivalSetup.h"
#include "scenes/TrainScene.h"
#include "scenes/WeatherSetup.h"
#include "survival/FallRescue.h"
#include "survival/InvOpenClose.h"
#include "timeofday/ClockAfterLoading.h"
#include "timeofday/DayNightRig.h"
#include "timeofday/ToD_Base.h"
#include "world/BlockSet.h"
#include "world/Map.h"

bool RegisterGameScenes(engine::Engine& engine, std::string& error, const std::string& blockSetPath,
                        std::shared_ptr<SaveSlot> slot) {
    std::string path = blockSetPath;
    if (path.empty()) {
        std::string looked;
        const std::optional<std::string> found = DataFolder::Find("blocks.json", looked);
        if (!found) {
            error = "cannot find the game's data (blocks.json); looked in " + looked;
            return false;
        }
        path = *found;
    }
    std::optional<BlockSetFile> loaded = BlockSetFile::Load(path, error);
    if (!loaded) return false;
    auto blocks = std::make_shared<const BlockSetFile>(std::move(*loaded));
    engine::Engine* e = &engine;
    engine.RegisterScene(SceneNames::Game, [blocks, slot, e](engine::Scene& scene) {
        GameScene::Setup(scene, *blocks, slot, e);
    });
    TrainScene::Register(engine, blocks);
    if (slot) {
        std::vector<std::string> names;
        for (const BlockSetFile::BlockEntry& b : blocks->blocks) names.push_back(b.name);
        slot->SetBlockNames(std::move(names));
        engine.SetReportField("save", [slot] { return slot->Report(); });
    }

    engine.SetReportField("columns_built", [e] { return GameScene::ColumnsBuilt(e->scene()); });
    engine.SetReportField("loading_end_frame", [e]() -> nlohmann::json {
        const std::optional<long> frame = GameScene::LoadingEndFrame(e->scene());
        return frame ? nlohmann::json(*frame) : nlohmann::json(nullptr);
    });
    engine.SetReportField("world_fingerprint", [e]() -> nlohmann::json {
        const std::optional<std::string> print = GameScene::WorldFingerprint(e->scene());
        return print ? nlohmann::json(*print) : nlohmann::json(nullptr);
    });
    engine.SetReportField("chunks", [e] { return GameScene::Chunks(e->scene()); });
    engine.SetReportField("chunk_renderers", [e] { return GameScene::ChunkRenderers(e->scene()); });
    engine.SetReportField("player", [e] { return PlayerMovement::GetReportJson(e->scene()); });
    WeatherSetup::RegisterReport(engine);
    SurvivalSetup::RegisterReportFields(engine);
    CreaturesSetup::RegisterReportFields(engine);
    // Lines of the F3 overlay; they read whatever scene is loaded.
    engine.SetDebugLine("chunks", [e] {
        return std::to_string(GameScene::Chunks(e->scene())) + " (" +
               std::to_string(GameScene::ChunkRenderers(e->scene())) + " with meshes)";
    });
    engine.SetDebugLine("columns built",
                        [e] { return std::to_string(GameScene::ColumnsBuilt(e->scene())); });
    return true;
}

std::string GameScene::DefaultBlockSetPath() {
    std::string looked;
    return DataFolder::Find("blocks.json", looked)
        .value_or(std::string(BLOCKISLE_DATA_DIR) + "/blocks.json");
}

void GameScene::Setup(engine::Scene& scene, const BlockSetFile& blocks,
                      const std::shared_ptr<SaveSlot>& slot, engine::Engine* engine) {
    SaveKeeper* keeper = nullptr;
    if (slot && engine) {
        // First in the scene, so that when the scene goes the keeper still finds all the rest.
        keeper = scene.Create("Save")->AddComponent<SaveKeeper>();
        keeper->slot = slot;
        keeper->resume = slot->TakeContinue();
        // The world is the seed's: a continued one is generated again exactly as it began.
        keeper->seed = keeper->resume ? keeper->resume->seed : slot->NewWorldSeed(engine->random());
        engine->random().Seed(keeper->seed);
    }
    const World world = SetupWorld(scene, blocks, {});
    CreaturesSetup::Setup(scene, world.items);
    if (keeper && keeper->resume) {
        SaveKeeper::PrepareWorld(scene, *keeper->resume);
        if (auto* start = world.player->GetComponent<PlayerStart>())
            start->resumeAt = keeper->resume->position;
    }
}

GameScene::World GameScene::SetupWorld(engine::Scene& scene, const BlockSetFile& blocks,
                                       const SurvivalSetup::Options& survival) {
    // The player first: the generator looks for it when it is created.
    engine::GameObject* player = scene.Create("Player");
    player->tag = "Player";
    player->AddComponent<PlayerStart>();
    player->AddComponent<FallRescue>();

    engine::GameObject* camera = scene.Create("Main Camera", &player->transform());
    camera->tag = "MainCamera";
    camera->transform().localPosition = glm::vec3(0.0f, 1.6f, 0.0f);  // eye height
    camera->AddComponent<engine::Camera>();
    AddPlayerMovement(*player, *camera);
    AddBuildingToScene(scene, *player, *camera);

    engine::GameObject* loading = scene.Create("Loading");
    engine::GameObject* inv = scene.Create("Inv");
    engine::GameObject* touch = scene.Create("TouchControls");
    touch->AddComponent<TouchControlsOverlay>();
    inv->SetActive(false);
    touch->SetActive(false);

    ToD_Base* clock = DayNightRig::Create(scene);
    WeatherSetup::Create(scene, *clock);
    GameOverScreen::Create(scene);

    engine::GameObject* world = CreateWorld(scene, blocks);
    auto* generator = world->AddComponent<WorldGenerator>();
    generator->loading = loading->handle();
    generator->inv = inv->handle();
    generator->touchControls = touch->handle();
    auto* clockStart = scene.Create("Clock Start")->AddComponent<ClockAfterLoading>();
    clockStart->loading = loading->handle();
    clockStart->clock = clock->gameObject().handle();

    // The card shows the generator's count of finished columns; the generator hides it.
    auto* card = loading->AddComponent<engine::LoadingScreen>();
    card->total = WorldGenerator::LOADING_COLUMNS;
    card->hideWhenDone = false;
    card->progress = [g = generator->handle<WorldGenerator>()] {
        const WorldGenerator* w = g.get();
        return w ? w->time_loading : 0;
    };

    const SurvivalSetup::Prefabs items = SurvivalSetup::Add(scene, *player, *camera, survival);
    // The sleep screen tells the time going by on the day's clock.
    if (InvOpenClose* panel = scene.FindObjectOfType<InvOpenClose>(true))
        panel->clockText = [c = clock->handle<ToD_Base>()] {
            const ToD_Base* tod = c.get();
            if (!tod) return std::string();
            char text[16];
            std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(tod->Get_fCurrentHour()),
                          static_cast<int>(tod->Get_fCurrentMinute()));
            return std::string(text);
        };
    return {player, camera, items};
}

engine::GameObject* GameScene::CreateWorld(engine::Scene& scene, const BlockSetFile& blocks) {
    ChunkRenderer::Install();
    engine::GameObject* world = scene.Create("Map");
    BlockSet* set = world->AddComponent<BlockSet>();
    blocks.Fill(*set);
    SeaLook::Apply(*set);
    world->AddComponent<Map>();
    scene.Create("Leaves Style")->AddComponent<LeavesStyle>();
    return world;
}

int GameScene::ColumnsBuilt(engine::Scene& scene) {
    const WorldGenerator* g = scene.FindObjectOfType<WorldGenerator>(true);
    return g ? g->time_loading : 0;
}

std::optional<long> GameScene::LoadingEndFrame(engine::Scene& scene) {
    const WorldGenerator* g = scene.FindObjectOfType<WorldGenerator>(true);
    if (!g || g->loadingEndFrame < 0) return std::nullopt;
    return g->loadingEndFrame;
}

std::optional<std::string> GameScene::WorldFingerprint(engine::Scene& scene) {
    const WorldGenerator* g = scene.FindObjectOfType<WorldGenerator>(true);
    if (!g) return std::nullopt;
    // Hex text: a JSON number loses the low bits of a 64-bit value in most readers.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(g->Fingerprint()));
    return std::string(text);
}

int GameScene::Chunks(engine::Scene& scene) {
    const Map* map = scene.FindObjectOfType<Map>(true);
    if (!map) return 0;
    const auto& chunks = map->GetChunks();
    int n = 0;
    for (int z = chunks.GetMinZ(); z < chunks.GetMaxZ(); ++z)
        for (int y = chunks.GetMinY(); y < chunks.GetMaxY(); ++y)
            for (int x = chunks.GetMinX(); x < chunks.GetMaxX(); ++x)
                n += chunks.SafeGet(x, y, z) != nullptr;
    return n;
}

int GameScene::ChunkRenderers(engine::Scene& scene) {
    int n = 0;
    for (const ChunkRendererBase* r : scene.FindObjectsOfType<ChunkRendererBase>(true))
        n += r->gameObject().destroyPending() ? 0 : 1;
    return n;
}
