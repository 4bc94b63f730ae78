#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Rect.h"
#include "platform/gui/GUIStyle.h"

namespace engine {

class Texture;

// What the GUI asked to draw in one frame, in screen pixels, in drawing order. Both the
// immediate-mode calls and the retained UI write here; the windowed backend paints it with
// Dear ImGui and headless runs simply drop it, which lets tests read what would be shown.
struct GUIDrawCommand {
    enum class Kind { Fill, Frame, Text, Image } kind = Kind::Fill;
    Rect rect;
    Rect clip;  // screen pixels; nothing outside is drawn
    glm::vec4 color{1.0f};
    std::string text;
    float fontSize = 16;
    TextAnchor alignment = TextAnchor::UpperLeft;
    const Texture* texture = nullptr;  // kept alive by `textureOwner` when it is shared
    std::shared_ptr<const Texture> textureOwner;
    Rect uv{0, 0, 1, 1};  // texture sub-rectangle, origin bottom left, as atlases are authored
    int layer = 0;        // painted above every lower layer, whenever it was recorded
};

class GUIDrawList {
  public:
    void Clear() {
        commands_.clear();
        layer = 0;
    }
    // Records a command in the current layer: after everything of its layer and the ones below,
    // before anything of a higher layer, so the list is always in painting order.
    void Add(GUIDrawCommand c);
    // The layer of what is added now (see GUI::Layer).
    int layer = 0;
    const std::vector<GUIDrawCommand>& commands() const { return commands_; }

    // Texts drawn this frame, in order; handy for tests.
    std::vector<std::string> Texts() const;
    bool HasText(const std::string& text) const;

  private:
    std::vector<GUIDrawCommand> commands_;
};

}  // namespace engine
