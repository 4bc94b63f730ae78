#include "flow/MenuScene.h"

#include "flow/MenuGL.h"
#include "platform/runtime/Engine.h"

void RegisterMenuScene(engine::Engine& engine) {
    engine.RegisterScene(
        "Menu", [](engine::Scene& scene) { scene.Create("Menu")->AddComponent<MenuGL>(); });
}
