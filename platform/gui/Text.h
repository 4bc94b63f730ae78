#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/gui/GUIStyle.h"
#include "platform/scene/Component.h"

namespace engine {

// A text in its object's RectTransform. Drawn by the canvas above it.
class Text : public Component {
  public:
    std::string text;
    float fontSize = 16.0f;  // UI units
    glm::vec4 color{1.0f};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Lines wider than the RectTransform are broken at spaces.
    bool wrap = false;

    void Draw() const;
    // The text as drawn in a rectangle `width` pixels wide at `pixels` high letters.
    std::string Shown(float pixels, float width) const;
};

}  // namespace engine
