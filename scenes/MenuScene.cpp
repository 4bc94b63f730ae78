#include "scenes/MenuScene.h"

#include "flow/ADS.h"
#include "flow/DeploymentSettings.h"
#include "flow/MenuGL.h"
#include "flow/WorldResume.h"
#include "platform/runtime/Engine.h"
#include "scenes/SceneNames.h"

void RegisterMenuScene(engine::Engine& engine, std::shared_ptr<WorldResume> resume) {
    engine.RegisterScene(SceneNames::Menu, [resume](engine::Scene& scene) {
        MenuGL* menu = scene.Create("Menu")->AddComponent<MenuGL>();
        menu->Bundle_Id = DeploymentSettings::AppId();
        menu->resume = resume;
        // The ad scheduler comes with the first menu and then keeps its object for the whole run;
        // a later visit to the menu finds it and makes no second one.
        if (!scene.FindObjectOfType<ADS>(true))
            scene.Create("ADS")->AddComponent<ADS>()->appKey = DeploymentSettings::AdKey();
    });
}
