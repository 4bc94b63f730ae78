#include "survival/SurvivalPanelDock.h"

#include <algorithm>

#include "building/BlockSlotGUI.h"
#include "building/PauseGUI.h"
#include "platform/core/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

void SurvivalPanelDock::Update() {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    if (!rt) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const float side = std::min(w, h) / scale;  // in UI units
    if (place == Place::Bars) {
        rt->anchoredPosition = {kPauseWidth * side, kMargin};
        return;
    }
    const float lift = h > w ? kControlsHeight * side : 0.0f;
    rt->anchoredPosition.y = -(kMargin + lift);
}

engine::Rect SurvivalPanelDock::Room(float w, float h) const {
    const float side = std::min(w, h);
    if (place == Place::Bars) return engine::Rect(0, 0, w - kPickerReach * side, h * 0.5f);
    // Below the pause screen's buttons, with a little air, so pausing never puts them on it.
    const float top = std::max(h * 0.5f, PauseGUI::DesignedBottom(w, h) + 0.02f * side);
    if (h > w) return engine::Rect(0, top, w, h - top);
    const float reach = kCornerReach * side;
    return engine::Rect(reach, top, std::max(w - 2 * reach, 0.0f), h - top);
}

std::vector<engine::Rect> SurvivalPanelDock::KeepClearOf() const {
    if (place == Place::Bars) return BlockSlotGUI::Areas();
    return {};
}
