#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

// One 16 x 16 tile of an atlas picture, addressed with y up: (0, 0) is the tile's lower left
// texel and y = 15 its top row, the side a block's top edge samples.
class TileCanvas {
  public:
    static constexpr int SIZE = 16;

    TileCanvas(engine::Texture& texture, int tileColumn, int tileRow)
        : texture_(texture), x0_(tileColumn * SIZE), y0_(tileRow * SIZE) {}

    // Colour channels 0..1, clamped.
    void Set(int x, int y, const glm::vec4& c) {
        auto byte = [](float v) {
            return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        texture_.SetPixel(x0_ + x, y0_ + y, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    }
    void Set(int x, int y, const glm::vec3& c) { Set(x, y, glm::vec4(c, 1.0f)); }
    void Clear() {
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) Set(x, y, glm::vec4(0.0f));
    }
    glm::vec4 Get(int x, int y) const {
        const auto& p = texture_.pixels();
        const size_t i = (static_cast<size_t>(y0_ + y) * texture_.width() + (x0_ + x)) * 4;
        return glm::vec4(p[i], p[i + 1], p[i + 2], p[i + 3]) / 255.0f;
    }

  private:
    engine::Texture& texture_;
    int x0_, y0_;
};
