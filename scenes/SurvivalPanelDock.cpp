#include "scenes/SurvivalPanelDock.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/core/Screen.h"
#include "scenes/SurvivalUIScale.h"

void SurvivalPanelDock::Update() {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    if (!rt) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const float side = std::min(w, h) / SurvivalUIScale::ScaleFor(w, h);  // in UI units
    if (place == Place::Bars) {
        rt->anchoredPosition = {kPauseWidth * side, kMargin};
        return;
    }
    const float lift = h > w ? kControlsHeight * side : 0.0f;
    rt->anchoredPosition.y = -(kMargin + lift);
}
