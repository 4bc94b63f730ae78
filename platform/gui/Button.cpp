#include "platform/gui/Button.h"

#include <glm/geometric.hpp>

#include "platform/gui/RectTransform.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"

namespace engine {

void Button::Click() {
    // Copy: an action may rebind the button.
    const auto actions = onClick;
    for (const auto& a : actions)
        if (a) a();
}

void Button::Update() {
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    const Input& in = engine().input();
    if (!rt || !in.pointerValid()) {
        pressedInside_ = false;
        return;
    }
    const glm::vec2 at(in.pointerX(), in.pointerY());
    const bool inside = rt->ScreenRect().Contains(at);
    if (in.GetMouseButtonDown(0)) {
        pressedInside_ = inside;
        pressedAt_ = at;
    }
    if (in.GetMouseButtonUp(0)) {
        const bool dragged = dragLimit > 0.0f && glm::length(at - pressedAt_) > dragLimit;
        const bool clicked = pressedInside_ && inside && interactable && !dragged;
        pressedInside_ = false;
        if (clicked) Click();
    }
}

}  // namespace engine
