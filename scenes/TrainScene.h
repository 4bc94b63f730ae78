#pragma once

#include <memory>

namespace engine {
class Engine;
class Scene;
}  // namespace engine
class BlockSetFile;

// The first-run scene "Train": the world of "Game" with the survival panel but without the
// creature spawners and the pick-ups near the start, the hint texts and pictures, and the
// training script (PigTrainSpawn) with its axe, pig and zombie templates. The script loads "Game"
// at its end.
class TrainScene {
  public:
    static void Register(engine::Engine& engine, std::shared_ptr<const BlockSetFile> blocks);
    // The hints name the on-screen controls on a `touchScreen`, keys and the mouse elsewhere.
    static void Setup(engine::Scene& scene, const BlockSetFile& blocks, bool touchScreen = false);
};
