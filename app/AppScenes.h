#pragma once

namespace engine {
class Engine;
}

// Registers every scene the game knows with the engine.
void RegisterAppScenes(engine::Engine& engine);
