#include "scenes/MenuScene.h"

#include "flow/MenuGL.h"
#include "platform/runtime/Engine.h"
#include "scenes/SceneNames.h"

void RegisterMenuScene(engine::Engine& engine) {
    engine.RegisterScene(SceneNames::Menu, [](engine::Scene& scene) {
        scene.Create("Menu")->AddComponent<MenuGL>();
    });
}
