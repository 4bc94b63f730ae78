#pragma once

#include <string>

#include "platform/scene/Prefab.h"

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine

// The survival part of a world scene: the vitals with their bars, the blood overlay and the
// game-over screen; the hands with the five items, the attack-range zone; the inventory panel,
// the sleep overlay; and the pick-up and bed templates. "Game" and "Train" both build it.
class SurvivalSetup {
  public:
    struct Options {
        // Pick-ups dropped near the start, so a new player finds them.
        bool placePickups = true;
        // The panel's restore button (full vitals at a press), for scenes that want it.
        bool restoreButton = false;
    };
    struct Prefabs {
        engine::Prefab axe, pick, sword, lopata, meat, bed;
        // The weapon pick-up of a held-item name ("Axe", "Pick", "Sword", "Lopata").
        const engine::Prefab* Weapon(const std::string& name) const;
    };

    // The templates alone, for scenes and spawners that drop pick-ups.
    static Prefabs Templates();

    // Builds the survival objects into `scene`. `player` is tagged "Player" and has `camera`
    // among its children; the hands (tagged "Hand") and the panel's object (named "Inv") are used
    // when the scene already has them and made otherwise.
    static Prefabs Add(engine::Scene& scene, engine::GameObject& player, engine::GameObject& camera,
                       const Options& options);

    // The run report's "vitals", "held" and "meat".
    static void RegisterReportFields(engine::Engine& engine);
};
