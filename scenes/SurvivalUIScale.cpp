#include "scenes/SurvivalUIScale.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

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
