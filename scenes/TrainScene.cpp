#include "scenes/TrainScene.h"

#include <nlohmann/json.hpp>

#include "content/CreatureModels.h"
#include "creatures/AnimalAI.h"
#include "creatures/PigTrainSpawn.h"
#include "creatures/ZombieAI.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "scenes/GameScene.h"
#include "scenes/SceneNames.h"
#include "scenes/TrainingHints.h"
#include "scenes/WeatherSetup.h"
#include "survival/GetMeatHealth.h"
#include "survival/PlayerCOntr.h"
#include "timeofday/ToD_Base.h"
#include "weather/Weather_Controller.h"

namespace {

// Any object of that name, active or not (the panel is hidden until the world has loaded).
engine::GameObject* FindAny(engine::Scene& scene, const std::string& name) {
    for (const auto& o : scene.objects())
        if (o->name == name && !o->destroyPending()) return o.get();
    return nullptr;
}

}  // namespace

void TrainScene::Register(engine::Engine& engine, std::shared_ptr<const BlockSetFile> blocks) {
    engine.RegisterScene(SceneNames::Train, [blocks, e = &engine](engine::Scene& scene) {
        Setup(scene, *blocks, e->input().touchScreen);
    });
    // "training": {"step": N, "heading": degrees, "target": [x, y, z] or null} while the
    // training runs, null in any other scene. The target is what the player goes for now: the
    // pig, its meat or the zombie; demos/record_training.py steers by it.
    engine::Engine* e = &engine;
    engine.SetReportField("training", [e]() -> nlohmann::json {
        engine::Scene& scene = e->scene();
        const PigTrainSpawn* script = scene.FindObjectOfType<PigTrainSpawn>(true);
        if (!script) return nullptr;
        const engine::GameObject* player = script->player.get();
        nlohmann::json target = nullptr;
        const auto aim = [&target](const engine::Component& c) {
            const glm::vec3 p = c.transform().position();
            target = {p.x, p.y, p.z};
        };
        for (const AnimalAI* pig : scene.FindObjectsOfType<AnimalAI>()) aim(*pig);
        for (const ZombieAI* zombie : scene.FindObjectsOfType<ZombieAI>()) aim(*zombie);
        for (const GetMeatHealth* meat : scene.FindObjectsOfType<GetMeatHealth>()) aim(*meat);
        return {{"step", script->step},
                {"heading", player ? player->transform().eulerAngles().y : 0.0f},
                {"target", target}};
    });
}

void TrainScene::Setup(engine::Scene& scene, const BlockSetFile& blocks, bool touchScreen) {
    // The lessons hand out the axe, the pig and the zombie themselves; nothing else lies about
    // or comes at night to finish a lesson for the player.
    SurvivalSetup::Options survival;
    survival.placePickups = false;
    const GameScene::World world = GameScene::SetupWorld(scene, blocks, survival);
    const TrainingHints hints = TrainingHints::Create(scene, touchScreen);

    // The lessons are taught in daylight under a clear sky: the clock stays at its start hour,
    // so no dusk or night falls however long the player takes, and the sky is sunny unless the
    // run asked for a weather of its own.
    if (ToD_Base* clock = scene.FindObjectOfType<ToD_Base>(true)) clock->_fTimeMultiplier = 0.0f;
    if (!WeatherSetup::startKind)
        if (Weather_Controller* weather = scene.FindObjectOfType<Weather_Controller>(true))
            weather->en_CurrWeather = WeatherType::SUN;

    auto* script = scene.Create("Training")->AddComponent<PigTrainSpawn>();
    script->emty_gm = CreatureModels::Probe();
    script->weaponTrain = world.items.axe;
    script->pigTrain = CreatureModels::Pig(world.items.meat);
    script->zomb_train = CreatureModels::Zombie();
    if (engine::GameObject* hands = scene.FindWithTag("Hand"))
        if (const auto* pc = hands->GetComponent<PlayerCOntr>()) script->weapon_topor = pc->axe_wep;
    if (engine::GameObject* bed = FindAny(scene, "BedButton")) script->Button_Bed = bed->handle();
    script->text_massiv = hints.texts;
    engine::Handle<engine::GameObject>* im[] = {
        &script->im1,  &script->im2,  &script->im3, &script->im4, &script->im5,
        &script->im6,  &script->im7,  &script->im8, &script->im9, &script->im10,
        &script->im11, &script->im12, &script->im13};
    for (int k = 0; k < TrainingHints::kCount; ++k) *im[k] = hints.pictures[size_t(k)];
}
