#pragma once

#include "scenes/SurvivalSetup.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// The creatures of the main scene: the pig, weapon and zombie spawners with their template lists
// (ten entries each) and the probe, and the run report's "creatures" field.
class CreaturesSetup {
  public:
    static constexpr int kListLength = 10;

    // `items` are the survival pick-ups: the pig leaves `meat`, the weapon spawner scatters the
    // weapons.
    static void Setup(engine::Scene& scene, const SurvivalSetup::Prefabs& items);
    // "creatures": {"pigs": N, "zombies": N}, those alive in the loaded scene; the same on a line
    // of the debug overlay.
    static void RegisterReportFields(engine::Engine& engine);
    static int Pigs(const engine::Scene& scene);
    static int Zombies(const engine::Scene& scene);
};
