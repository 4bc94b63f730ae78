#pragma once

#include <string>

namespace engine {
class Engine;
}

// Registers every scene the game knows with the engine. False, with one message naming the file,
// the entry and the problem, when the scene data cannot be used.
bool RegisterAppScenes(engine::Engine& engine, std::string& error);
