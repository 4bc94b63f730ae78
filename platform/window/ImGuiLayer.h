#pragma once

struct ImGuiContext;
union SDL_Event;
struct SDL_Window;

namespace engine {

class GUIDrawList;
class TextureCache;

// Dear ImGui on the game's window: paints the GUI's draw list (texts, boxes, images) and hosts
// ImGui's own windows such as the debug overlay. One per window.
class ImGuiLayer {
  public:
    ImGuiLayer(SDL_Window* window, void* glContext);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void ProcessEvent(const SDL_Event& e);
    void NewFrame();
    // `pixelsPerPoint` maps GUI pixels to ImGui's window points (the high-density factor).
    void Paint(const GUIDrawList& list, TextureCache& textures, float pixelsPerPoint);
    void Render();

  private:
    // Each window has its own ImGui context, so several can live at once (tests do).
    ImGuiContext* context_ = nullptr;
};

}  // namespace engine
