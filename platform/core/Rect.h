#pragma once

#include <glm/glm.hpp>

namespace engine {

// A screen or texture rectangle: position of the top-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 position() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open on the far edges, so adjacent cells never both contain a point.
    bool Contains(const glm::vec2& p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    Rect Translated(const glm::vec2& d) const { return {x + d.x, y + d.y, width, height}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
