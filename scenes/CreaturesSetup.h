#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// The creatures of the main scene: the pig, weapon and zombie spawners with their template lists
// (ten entries each) and the probe, and the run report's "creatures" field.
class CreaturesSetup {
  public:
    static constexpr int kListLength = 10;

    static void Setup(engine::Scene& scene);
    // "creatures": {"pigs": N, "zombies": N}, those alive in the loaded scene; the same on a line
    // of the debug overlay.
    static void RegisterReportFields(engine::Engine& engine);
    static int Pigs(const engine::Scene& scene);
    static int Zombies(const engine::Scene& scene);
};
