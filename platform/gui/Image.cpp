#include "platform/gui/Image.h"

#include "platform/gui/GUI.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace engine {

void Image::Draw() const {
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || color.a <= 0.0f) return;
    GUIDrawCommand c;
    c.rect = rt->ScreenRect();
    c.clip = Rect(-1e6f, -1e6f, 2e6f, 2e6f);
    c.color = color;
    if (sprite.texture) {
        c.kind = GUIDrawCommand::Kind::Image;
        c.texture = sprite.texture.get();
        c.textureOwner = sprite.texture;
        c.uv = sprite.rect;
    } else {
        c.kind = GUIDrawCommand::Kind::Fill;
    }
    GUI::drawList().Add(std::move(c));
}

}  // namespace engine
