#include "platform/gui/UiScale.h"

#include <algorithm>

#include "platform/core/Screen.h"

namespace engine {

float UiScale::Points() {
    return Points(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
                  Screen::dpiScale());
}

float UiScale::Points(float width, float height, float dpiScale) {
    if (dpiScale > 1.0f) return 1.0f;
    return std::max(1.0f, std::min(width, height) / 400.0f);
}

}  // namespace engine
