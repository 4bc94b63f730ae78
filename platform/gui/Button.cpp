#include "platform/gui/Button.h"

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
    const bool inside = rt->ScreenRect().Contains({in.pointerX(), in.pointerY()});
    if (in.GetMouseButtonDown(0)) pressedInside_ = inside;
    if (in.GetMouseButtonUp(0)) {
        const bool clicked = pressedInside_ && inside && interactable;
        pressedInside_ = false;
        if (clicked) Click();
    }
}

}  // namespace engine
