#include "survival/SurvivalPanelSwipe.h"

#include <cmath>

#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "survival/SurvivalPanelDock.h"

void SurvivalPanelSwipe::Update() {
    auto* dock = gameObject().GetComponent<SurvivalPanelDock>();
    const auto* rt = gameObject().GetComponent<engine::RectTransform>();
    const engine::Input& in = engine().input();
    if (!dock || !rt || !in.pointerValid() || !dock->scrolls()) {
        dragging_ = false;
        return;
    }
    const glm::vec2 at(in.pointerX(), in.pointerY());
    if (in.GetMouseButtonDown(0)) {
        dragging_ = rt->ScreenRect().Contains(at);
        from_ = at;
    }
    if (dragging_ && in.GetMouseButton(0)) {
        const auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
        const float pitch = (SurvivalPanelDock::kSlotSize + SurvivalPanelDock::kSlotGap) *
                            (canvas ? canvas->scaleFactor() : 1.0f);
        // Drawn to the left, the row follows the finger and shows the buttons on its right.
        const int steps = static_cast<int>(std::trunc((from_.x - at.x) / pitch));
        if (steps != 0) {
            dock->Scroll(steps);
            from_.x -= float(steps) * pitch;
        }
    }
    if (!in.GetMouseButton(0)) dragging_ = false;
}
