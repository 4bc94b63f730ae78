#pragma once

#include <glm/glm.hpp>

#include "platform/core/Rect.h"
#include "platform/scene/Component.h"

namespace engine {

// Where a piece of retained UI sits, relative to the rectangle of the nearest parent that has
// one (or the screen): anchors and pivot as fractions of that rectangle from its top-left corner,
// an offset and a size in UI units, which the canvas scales to pixels. y grows downwards.
class RectTransform : public Component {
  public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // The rectangle in screen pixels.
    Rect ScreenRect() const;
    // Stretches over the whole parent rectangle.
    void Fill();
};

}  // namespace engine
