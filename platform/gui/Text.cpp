#include "platform/gui/Text.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/GUI.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace engine {

void Text::Draw() const {
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || text.empty()) return;
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    GUIDrawCommand c;
    c.kind = GUIDrawCommand::Kind::Text;
    c.rect = rt->ScreenRect();
    c.clip = Rect(-1e6f, -1e6f, 2e6f, 2e6f);
    c.color = color;
    c.text = text;
    c.fontSize = fontSize * (canvas ? canvas->scaleFactor() : 1.0f);
    c.alignment = alignment;
    GUI::drawList().Add(std::move(c));
}

}  // namespace engine
