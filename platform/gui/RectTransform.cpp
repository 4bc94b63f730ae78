#include "platform/gui/RectTransform.h"

#include "platform/core/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/scene/GameObject.h"

namespace engine {

Rect RectTransform::ScreenRect() const {
    Rect parent(0, 0, float(Screen::width()), float(Screen::height()));
    float scale = 1.0f;
    if (const Transform* p = transform().parent()) {
        if (const RectTransform* pr = p->gameObject().GetComponent<RectTransform>())
            parent = pr->ScreenRect();
        if (const Canvas* c = p->gameObject().GetComponentInParent<Canvas>())
            scale = c->scaleFactor();
    }
    if (const Canvas* own = gameObject().GetComponent<Canvas>()) {
        // A canvas covers the screen.
        (void)own;
        return Rect(0, 0, float(Screen::width()), float(Screen::height()));
    }
    const float x0 = parent.x + anchorMin.x * parent.width,
                x1 = parent.x + anchorMax.x * parent.width;
    const float y0 = parent.y + anchorMin.y * parent.height,
                y1 = parent.y + anchorMax.y * parent.height;
    const glm::vec2 size = glm::vec2(x1 - x0, y1 - y0) + sizeDelta * scale;
    const glm::vec2 pivotAt =
        glm::vec2(x0 + (x1 - x0) * pivot.x, y0 + (y1 - y0) * pivot.y) + anchoredPosition * scale;
    return Rect(pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y);
}

void RectTransform::Fill() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

}  // namespace engine
