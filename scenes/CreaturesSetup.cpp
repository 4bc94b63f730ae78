#include "scenes/CreaturesSetup.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/CreatureModels.h"
#include "creatures/AnimalAI.h"
#include "creatures/SpigSpawn.h"
#include "creatures/WeaponSpawn.h"
#include "creatures/ZombieAI.h"
#include "creatures/ZombieSpawn.h"
#include "platform/runtime/Engine.h"

namespace {

template <class T>
int Alive(const engine::Scene& scene) {
    int n = 0;
    for (const T* c : scene.FindObjectsOfType<T>()) n += c->gameObject().destroyPending() ? 0 : 1;
    return n;
}

}  // namespace

void CreaturesSetup::Setup(engine::Scene& scene, const SurvivalSetup::Prefabs& items) {
    const engine::Prefab probe = CreatureModels::Probe();

    auto* pigs = scene.Create("PigSpawner")->AddComponent<SpigSpawn>();
    pigs->weap.assign(kListLength, CreatureModels::Pig(items.meat));
    pigs->emty_gm = probe;

    auto* weapons = scene.Create("WeaponSpawner")->AddComponent<WeaponSpawn>();
    // The pick-ups of the four weapons in turn; the axe and the sword come up once more.
    weapons->weap = {items.axe,  items.pick,  items.sword,  items.lopata, items.axe,
                     items.pick, items.sword, items.lopata, items.axe,    items.sword};
    weapons->emty_gm = probe;

    auto* zombies = scene.Create("ZombieSpawner")->AddComponent<ZombieSpawn>();
    zombies->zomb.assign(kListLength, CreatureModels::Zombie());
    zombies->emty_gm = probe;
}

void CreaturesSetup::RegisterReportFields(engine::Engine& engine) {
    engine::Engine* e = &engine;
    engine.SetReportField("creatures", [e]() -> nlohmann::json {
        return {{"pigs", Pigs(e->scene())}, {"zombies", Zombies(e->scene())}};
    });
    engine.SetDebugLine("creatures", [e] {
        return std::to_string(Pigs(e->scene())) + " pigs, " + std::to_string(Zombies(e->scene())) +
               " zombies";
    });
}

int CreaturesSetup::Pigs(const engine::Scene& scene) {
    return Alive<AnimalAI>(scene);
}

int CreaturesSetup::Zombies(const engine::Scene& scene) {
    return Alive<ZombieAI>(scene);
}
