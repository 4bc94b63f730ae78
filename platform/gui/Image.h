#pragma once

#include <glm/glm.hpp>

#include "platform/gui/Sprite.h"
#include "platform/scene/Component.h"

namespace engine {

// A picture (or a plain colour without one) filling its object's RectTransform, tinted by
// `color`. Drawn by the canvas above it.
class Image : public Component {
  public:
    Sprite sprite;
    glm::vec4 color{1.0f};

    void Draw() const;
};

}  // namespace engine
