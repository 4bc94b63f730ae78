#pragma once

namespace engine {
class Engine;
}

// Registers the "Menu" scene: one object with the menu's buttons.
void RegisterMenuScene(engine::Engine& engine);
