#include "app/AppScenes.h"

#include "platform/Engine.h"

void RegisterAppScenes(engine::Engine& engine) {
    // The menu comes with the game-flow work; until then it is an empty scene.
    if (!engine.HasScene("Menu")) engine.RegisterScene("Menu", [](engine::Scene&) {});
}
