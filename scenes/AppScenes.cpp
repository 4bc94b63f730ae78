#include "scenes/AppScenes.h"

#include "platform/runtime/Engine.h"
#include "scenes/GameScene.h"
#include "scenes/MenuScene.h"

bool RegisterAppScenes(engine::Engine& engine, std::string& error) {
    if (!RegisterGameScenes(engine, error)) return false;
    RegisterMenuScene(engine);
    return true;
}
