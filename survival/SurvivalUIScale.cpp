#include "survival/SurvivalUIScale.h"

#include <algorithm>
#include <vector>

#include "options/Options.h"
#include "options/UiScaleFit.h"
#include "platform/core/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "survival/SurvivalPanelDock.h"

namespace {

bool Draws(const engine::GameObject& o) {
    for (const auto& c : o.components())
        if (c->enabled() && (dynamic_cast<const engine::Image*>(c.get()) ||
                             dynamic_cast<const engine::Text*>(c.get())))
            return true;
    return false;
}

bool Inside(const engine::Rect& r, const engine::Rect& room) {
    constexpr float kSlack = 0.5f;  // rounding, not layout
    return r.x >= room.x - kSlack && r.y >= room.y - kSlack && r.xMax() <= room.xMax() + kSlack &&
           r.yMax() <= room.yMax() + kSlack;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Whatever the canvas draws below `o` lies in the room of the nearest dock above it, clear of
// what that dock keeps clear of, or else on the screen. Inactive objects are not drawn and do not
// count.
bool Fits(const engine::GameObject& o, const engine::Rect& room,
          const std::vector<engine::Rect>& clear, float w, float h) {
    if (!o.activeSelf()) return true;
    engine::Rect ownRoom = room;
    std::vector<engine::Rect> ownClear;
    const std::vector<engine::Rect>* keepClear = &clear;
    if (const auto* dock = o.GetComponent<SurvivalPanelDock>()) {
        ownRoom = dock->Room(w, h);
        ownClear = dock->KeepClearOf();
        keepClear = &ownClear;
    }
    if (Draws(o))
        if (const auto* rt = o.GetComponent<engine::RectTransform>()) {
            const engine::Rect r = rt->ScreenRect();
            if (!Inside(r, ownRoom)) return false;
            for (const engine::Rect& c : *keepClear)
                if (Overlap(r, c)) return false;
        }
    for (const engine::Transform* child : o.transform().children())
        if (!Fits(child->gameObject(), ownRoom, *keepClear, w, h)) return false;
    return true;
}

}  // namespace

float SurvivalUIScale::ScaleFor(float width, float height) {
    return std::max(std::min(width, height) / kReferenceSide, kMinScale);
}

bool SurvivalUIScale::SetAndCheck(engine::Canvas& canvas, float scale) const {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
    // The canvas scales by height alone: pick the height that gives the wanted scale.
    canvas.referenceHeight = h / scale;
    for (SurvivalPanelDock* dock : gameObject().GetComponentsInChildren<SurvivalPanelDock>())
        dock->Update();
    return Fits(gameObject(), engine::Rect(0, 0, w, h), {}, w, h);
}

void SurvivalUIScale::Apply(bool keep) {
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
    const float wanted = Options::UiScale();
    const std::vector<engine::Rect> areas = engine().input().SourceAreas();
    int shown = 0;
    for (const SurvivalPanelDock* dock : gameObject().GetComponentsInChildren<SurvivalPanelDock>())
        shown += dock->Shown();
    if (keep && w == keptWidth_ && h == keptHeight_ && wanted == keptWanted_ &&
        areas == keptAreas_ && shown == keptShown_) {
        canvas->referenceHeight = h / keptScale_;
        return;
    }
    const float designed = ScaleFor(w, h);
    // A smaller UI scale stops where the panel's buttons would get smaller than a fingertip.
    const auto total = [designed](float player) { return std::max(designed * player, kMinScale); };
    float player = UiScaleFit::Of(wanted, [&](float s) { return SetAndCheck(*canvas, total(s)); });
    // Even the asked-for size comes down where it would not fit (a tablet's touch controls take
    // more of the bottom than the design allows for), until the buttons are a fingertip wide.
    while (!SetAndCheck(*canvas, total(player)) && total(player) > kMinScale) player *= 0.95f;
    if (!keep) return;
    keptWidth_ = w;
    keptHeight_ = h;
    keptWanted_ = wanted;
    keptScale_ = total(player);
    keptAreas_ = areas;
    keptShown_ = shown;
}
