#pragma once

#include <memory>

namespace engine {
class Engine;
}
class WorldResume;

// Registers the "Menu" scene: one object with the menu's buttons; with `resume`, Continue for the
// kept world.
void RegisterMenuScene(engine::Engine& engine, std::shared_ptr<WorldResume> resume = nullptr);
