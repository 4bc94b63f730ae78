#pragma once

namespace engine {
class Engine;
class Window;
}  // namespace engine

// Connects the window's events to every live input source: keyboard and mouse, the on-screen
// touch controls and game controllers.
void ConnectWindowInput(engine::Engine& engine, engine::Window& window);
