#include "platform/gui/Canvas.h"

#include <optional>

#include "platform/core/Screen.h"
#include "platform/gui/Button.h"
#include "platform/gui/GUI.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiLayout.h"
#include "platform/scene/GameObject.h"

namespace engine {
namespace {

// Reports what an object draws: a button as one piece that its texts label, a picture under
// the object's name (a plain colour as a panel, which other pieces may lie on), a text by what it
// says.
void Report(const GameObject& o, const Component& c, const Button* button) {
    const auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return;
    UiPiece p;
    p.rect = rt->ScreenRect();
    if (const auto* image = dynamic_cast<const Image*>(&c)) {
        if (button || image->color.a <= 0.0f) return;
        p.name = o.name;
        p.kind = image->sprite.texture ? UiPiece::Kind::Image : UiPiece::Kind::Panel;
    } else if (const auto* text = dynamic_cast<const Text*>(&c)) {
        if (text->text.empty()) return;
        const float scale = o.GetComponentInParent<Canvas>()
                                ? o.GetComponentInParent<Canvas>()->scaleFactor()
                                : 1.0f;
        p.name = text->text;
        p.kind = UiPiece::Kind::Text;
        const float pixels = text->fontSize * scale;
        p.rect = UiLayout::TextExtent(p.rect, text->Shown(pixels, p.rect.width), pixels,
                                      text->alignment);
    } else {
        return;
    }
    UiLayout::Add(std::move(p));
}

void DrawTree(const GameObject& o) {
    if (!o.activeSelf()) return;
    const auto* button = o.GetComponent<Button>();
    if (button && !(button->enabled() && button->interactable)) button = nullptr;
    int piece = -1;
    if (button)
        if (const auto* rt = o.GetComponent<RectTransform>()) {
            UiPiece p;
            p.name = o.name;
            p.rect = rt->ScreenRect();
            p.kind = UiPiece::Kind::Button;
            p.touch = true;
            piece = UiLayout::Add(std::move(p));
        }
    std::optional<UiLayout::Labels> labels;
    if (piece >= 0) labels.emplace(piece);
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* image = dynamic_cast<Image*>(c.get())) {
            Report(o, *image, button);
            image->Draw();
        } else if (auto* text = dynamic_cast<Text*>(c.get())) {
            Report(o, *text, button);
            text->Draw();
        }
    }
    for (const Transform* child : o.transform().children()) DrawTree(child->gameObject());
}

}  // namespace

float Canvas::scaleFactor() const {
    return referenceHeight > 0 ? float(Screen::height()) / referenceHeight : 1.0f;
}

void Canvas::OnGUI() {
    std::optional<GUI::Layer> above;
    if (layer != 0) above.emplace(layer);
    DrawTree(gameObject());
}

}  // namespace engine
