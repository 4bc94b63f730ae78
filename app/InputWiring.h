#pragma once

namespace engine {
class Engine;
class Window;
}  // namespace engine

// Connects the window's events to every live input source: keyboard and mouse, the on-screen
// touch controls and game controllers. On a touch screen the on-screen controls show from the
// start (elsewhere the first touch brings them up), and the run report tells whether they show.
void ConnectWindowInput(engine::Engine& engine, engine::Window& window, bool touchScreen = false);
