#pragma once

#include <string>

namespace engine {
class Engine;
}

// Registers every scene the game knows with the engine, with the kept world beside the stored
// settings. False, with one message naming the file, the entry and the problem, when the scene
// data cannot be used. `continueWorld`: the first world scene continues the kept world (a new
// one when there is none).
bool RegisterAppScenes(engine::Engine& engine, std::string& error, bool continueWorld = false);
