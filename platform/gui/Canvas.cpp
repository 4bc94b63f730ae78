#include "platform/gui/Canvas.h"

#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"

namespace engine {
namespace {

void DrawTree(const GameObject& o) {
    if (!o.activeSelf()) return;
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* image = dynamic_cast<Image*>(c.get()))
            image->Draw();
        else if (auto* text = dynamic_cast<Text*>(c.get()))
            text->Draw();
    }
    for (const Transform* child : o.transform().children()) DrawTree(child->gameObject());
}

}  // namespace

float Canvas::scaleFactor() const {
    return referenceHeight > 0 ? float(Screen::height()) / referenceHeight : 1.0f;
}

void Canvas::OnGUI() {
    DrawTree(gameObject());
}

}  // namespace engine
