#include "platform/render/Texture.h"

#include <algorithm>
#include <cstddef>

namespace engine {

Texture::Texture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

bool Texture::SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + x) * 4;
    pixels_[i] = r;
    pixels_[i + 1] = g;
    pixels_[i + 2] = b;
    pixels_[i + 3] = a;
    return true;
}

}  // namespace engine
