#include "scenes/AppScenes.h"

#include <memory>

#include "platform/runtime/Engine.h"
#include "save/SaveSlot.h"
#include "scenes/GameScene.h"
#include "scenes/MenuScene.h"

bool RegisterAppScenes(engine::Engine& engine, std::string& error, bool continueWorld,
                       std::shared_ptr<SaveSlot>* slotOut) {
    auto slot = std::make_shared<SaveSlot>(SaveSlot::PathBeside(engine.settings().path()));
    if (!RegisterGameScenes(engine, error, "", slot)) return false;
    RegisterMenuScene(engine, slot);
    if (continueWorld) slot->RequestContinue();
    if (slotOut) *slotOut = slot;
    return true;
}
