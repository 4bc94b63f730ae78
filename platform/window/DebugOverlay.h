#pragma once

namespace engine {

class Engine;
class Renderer;

// The F3 overlay: frame rate, frame time, camera position, renderer counts, and the lines the
// game adds to the engine (Engine::SetDebugLine: chunk counts, time of day), listed by name.
// Drawn with ImGui in the window.
class DebugOverlay {
  public:
    bool visible = false;
    // Call once per frame with the frame's real duration.
    void NoteFrame(double seconds);
    void Draw(const Renderer& renderer, Engine& engine);

  private:
    double smoothedFrame_ = 1.0 / 60.0;
    double lastFrame_ = 0.0;
};

}  // namespace engine
