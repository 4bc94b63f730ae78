#include "platform/gui/Text.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/GUI.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace engine {

std::string Text::Shown(float pixels, float width) const {
    return wrap ? GUIStyle::WrapText(text, pixels, width) : text;
}

void Text::Draw() const {
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || text.empty()) return;
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    GUIDrawCommand c;
    c.kind = GUIDrawCommand::Kind::Text;
    c.rect = rt->ScreenRect();
    c.clip = Rect(-1e6f, -1e6f, 2e6f, 2e6f);
    c.color = color;
    c.fontSize = fontSize * (canvas ? canvas->scaleFactor() : 1.0f);
    c.text = Shown(c.fontSize, c.rect.width);
    c.alignment = alignment;
    GUI::drawList().Add(std::move(c));
}

}  // namespace engine
