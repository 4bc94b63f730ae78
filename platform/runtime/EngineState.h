#pragma once

namespace engine {

// The engine layer's process-wide state in one place: the screen, the render settings and the far
// sea, the GUI's tints, skin and frame state, the mixer's volumes and the log's kept lines.
class EngineState {
  public:
    // Puts every one back to the value a fresh process starts with (for tests; nothing calls it
    // while the game runs).
    static void Reset();
};

}  // namespace engine
