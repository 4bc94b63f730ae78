#pragma once

#include <cstdint>
#include <memory>

#include "app/RandomInput.h"

namespace engine {
class ScriptedInput;
class Engine;
class Window;
}  // namespace engine

// Connects the window's events to every live input source: keyboard and mouse, the on-screen
// touch controls and game controllers. On a touch screen the on-screen controls show from the
// start (elsewhere the first touch brings them up), and the run report tells whether they show.
void ConnectWindowInput(engine::Engine& engine, engine::Window& window, bool touchScreen = false);

// Sends the script's touch events to the on-screen controls, making them when no window made
// them (headless runs and screenshots), so scripted fingers show and drive them in every mode.
// Call after any window input is connected.
void ConnectScriptedTouch(engine::Engine& engine, engine::ScriptedInput& script);

// Adds the seeded random player, seeing what the game shows (the block picker, the pause and
// options screens) so that it clicks only the open picker.
std::shared_ptr<RandomInput> ConnectRandomInput(engine::Engine& engine, uint64_t seed,
                                                RandomInput::Mode mode);
