#pragma once

#include <memory>
#include <optional>
#include <string>

#include "scenes/SurvivalSetup.h"

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine
class BlockSetFile;
class SaveSlot;

// Registers the "Game" scene and the run-report fields "columns_built", "loading_end_frame",
// "chunks" and "chunk_renderers". Reads and checks the block set file first; false with one
// message naming the file, the entry and the problem when it cannot be used.
// With `slot`, "Game" keeps its world there and continues it when asked to; the report gains
// "save".
bool RegisterGameScenes(engine::Engine& engine, std::string& error,
                        const std::string& blockSetPath = "",
                        std::shared_ptr<SaveSlot> slot = nullptr);

// The main scene's world: the player (tagged "Player") with the main camera as a child, the
// loading screen, the in-game panel and the touch-control overlay, then the map's object with
// its BlockSet, Map and WorldGenerator, created in that order.
class GameScene {
  public:
    // The game's block set file, from the first data folder that holds one (DataFolder.h).
    static std::string DefaultBlockSetPath();

    // With `slot` (and its engine), a new world is saved there, or the slot's world continued.
    static void Setup(engine::Scene& scene, const BlockSetFile& blocks,
                      const std::shared_ptr<SaveSlot>& slot = nullptr,
                      engine::Engine* engine = nullptr);

    // What a world scene is built on: everything above but the creature spawners, with the
    // survival objects made with `survival`. "Game" adds the spawners, "Train" its lessons.
    struct World {
        engine::GameObject* player;
        engine::GameObject* camera;
        SurvivalSetup::Prefabs items;
    };
    static World SetupWorld(engine::Scene& scene, const BlockSetFile& blocks,
                            const SurvivalSetup::Options& survival);
    // The map's object of a world scene; other world scenes build on it.
    static engine::GameObject* CreateWorld(engine::Scene& scene, const BlockSetFile& blocks);

    // Values of the current scene for the run report.
    static int ColumnsBuilt(engine::Scene& scene);
    static std::optional<long> LoadingEndFrame(engine::Scene& scene);
    // The world generator's fingerprint of the built columns as 16 hex digits; none without one.
    static std::optional<std::string> WorldFingerprint(engine::Scene& scene);
    static int Chunks(engine::Scene& scene);
    static int ChunkRenderers(engine::Scene& scene);
};
