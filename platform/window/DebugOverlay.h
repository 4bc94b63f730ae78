#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class Renderer;

// The F3 overlay: frame rate, frame time, camera position, renderer counts, and any lines the
// game adds (chunk counts, time of day). Drawn with ImGui in the window.
class DebugOverlay {
  public:
    using Provider = std::function<std::string()>;
    // Adds or replaces the line `name: provider()` of the current engine (Engine::SetDebugLine,
    // which game code calls directly); lines are listed by name and go with their engine.
    static void SetLine(const std::string& name, Provider provider);
    static void RemoveLine(const std::string& name);
    static const std::map<std::string, Provider>& lines();

    bool visible = false;
    // Call once per frame with the frame's real duration.
    void NoteFrame(double seconds);
    void Draw(const Renderer& renderer);

  private:
    double smoothedFrame_ = 1.0 / 60.0;
    double lastFrame_ = 0.0;
};

}  // namespace engine
