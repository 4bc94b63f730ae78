#pragma once

#include <memory>
#include <string>

#include "platform/core/Rect.h"
#include "platform/render/Texture.h"

namespace engine {

// A picture: a named sub-rectangle of a texture (normalised, origin bottom left).
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect{0, 0, 1, 1};
};

}  // namespace engine
