#include "scenes/SurvivalUIScale.h"

#include <algorithm>

#include "platform/gui/Canvas.h"
#include "platform/scene/GameObject.h"
#include "platform/core/Screen.h"

float SurvivalUIScale::ScaleFor(float width, float height) {
    return std::max(std::min(width, height) / kReferenceSide, kMinScale);
}

void SurvivalUIScale::Apply() {
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
    // The canvas scales by height alone: pick the height that gives the wanted scale.
    canvas->referenceHeight = h / ScaleFor(w, h);
}
