#include "app/AppScenes.h"

#include "platform/Engine.h"
#include "scenes/GameScene.h"

bool RegisterAppScenes(engine::Engine& engine, std::string& error) {
    if (!RegisterGameScenes(engine, error)) return false;
    // The menu comes with the game-flow work; until then it is an empty scene.
    if (!engine.HasScene("Menu")) engine.RegisterScene("Menu", [](engine::Scene&) {});
    return true;
}
