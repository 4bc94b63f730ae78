#pragma once

#include <memory>
#include <string>

namespace engine {
class Engine;
}
class SaveSlot;

// Registers every scene the game knows with the engine, with the kept world beside the stored
// settings. False, with one message naming the file, the entry and the problem, when the scene
// data cannot be used. `continueWorld`: the first world scene continues the kept world (a new
// one when there is none). `slot`, when given, receives the kept world's owner.
bool RegisterAppScenes(engine::Engine& engine, std::string& error, bool continueWorld = false,
                       std::shared_ptr<SaveSlot>* slot = nullptr);
