#include "scenes/MenuScene.h"

#include "flow/ADS.h"
#include "flow/DeploymentSettings.h"
#include "flow/MenuGL.h"
#include "platform/runtime/Engine.h"
#include "scenes/SceneNames.h"

void RegisterMenuScene(engine::Engine& engine) {
    engine.RegisterScene(SceneNames::Menu, [](engine::Scene& scene) {
        scene.Create("Menu")->AddComponent<MenuGL>()->Bundle_Id = DeploymentSettings::AppId();
        // The ad scheduler comes with the first menu and then keeps its object for the whole run;
        // a later visit to the menu finds it and makes no second one.
        if (!scene.FindObjectOfType<ADS>(true))
            scene.Create("ADS")->AddComponent<ADS>()->appKey = DeploymentSettings::AdKey();
    });
}
