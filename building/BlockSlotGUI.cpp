#include "building/BlockSlotGUI.h"

#include "building/Builder.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/gui/UiScale.h"
#include "platform/runtime/Engine.h"
#include "world/Block.h"

void BlockSlotGUI::Start() {
    if (Builder* b = gameObject().scene().FindObjectOfType<Builder>(true))
        builder_ = b->handle<Builder>();
}

namespace {

engine::Rect SlotAt(float pt, float w) {
    const float side = 44.0f * pt;
    return engine::Rect(w * 0.5f - side * 0.5f, 8.0f * pt, side, side);
}

engine::GUIStyle LabelStyle(float pt) {
    engine::GUIStyle text;
    text.alignment = engine::TextAnchor::UpperCenter;
    text.fontSize = 13.0f * pt;
    text.background = {0.0f, 0.0f, 0.0f, 0.45f};
    return text;
}

// The name (or the hint) centred under the slot.
engine::Rect LabelAt(const engine::Rect& slot, const engine::GUIStyle& style, std::string_view text,
                     float pt, float w) {
    const glm::vec2 size = style.CalcSize(text);
    return engine::Rect(w * 0.5f - size.x * 0.5f, slot.yMax() + 2.0f * pt, size.x, size.y);
}

}  // namespace

std::vector<engine::Rect> BlockSlotGUI::Areas() {
    const float pt = engine::UiScale::Points();
    const float w = static_cast<float>(engine::Screen::width());
    const engine::Rect slot = SlotAt(pt, w);
    return {slot, LabelAt(slot, LabelStyle(pt), kHint, pt, w)};
}

void BlockSlotGUI::OnGUI() {
    const Builder* b = builder_.get();
    if (!b) return;
    const float pt = engine::UiScale::Points();
    const float w = static_cast<float>(engine::Screen::width());
    const engine::Rect slot = SlotAt(pt, w);
    const float side = slot.width;
    engine::GUIStyle frame;
    frame.background = {0.05f, 0.05f, 0.07f, 0.55f};
    frame.border = {1.0f, 1.0f, 1.0f, 0.9f};
    engine::GUI::Box(slot, {}, frame);
    const engine::GUIStyle text = LabelStyle(pt);
    const Block* chosen = b->GetSelectedBlock();
    const std::string_view name = chosen ? std::string_view(chosen->GetName()) : kHint;
    engine::GUI::Label(LabelAt(slot, text, name, pt, w), name, text);
    if (!chosen) return;
    const float inset = 6.0f * pt;
    chosen->DrawPreview(
        engine::Rect(slot.x + inset, slot.y + inset, side - 2 * inset, side - 2 * inset));
}

void BlockSlotGUI::OnMessage(std::string_view name) {
    // Hidden with the cross-hair while paused.
    if (name == "OnPause") SetEnabled(false);
    if (name == "OnResume") SetEnabled(true);
}
