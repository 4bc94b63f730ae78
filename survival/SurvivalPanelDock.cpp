#include "survival/SurvivalPanelDock.h"

#include <algorithm>
#include <cmath>

#include "building/BlockSlotGUI.h"
#include "building/GameGUI.h"
#include "platform/core/Screen.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "survival/HPUSTGOLOD.h"
#include "survival/SurvivalUIScale.h"

void SurvivalPanelDock::Update() {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    if (!rt) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const float side = std::min(w, h) / scale;  // in UI units
    if (place == Place::Bars) {
        // Right of the pause button, however large the player made the controls.
        float left = kPauseWidth * std::min(w, h);
        for (const engine::Rect& a : engine().input().SourceAreas())
            if (a.x < w * 0.5f && a.y < h * 0.5f) left = std::max(left, a.xMax() + kMargin);
        // Beside the chosen block's slot at the top centre, or under it where even at their
        // least size they would reach it (a phone held upright). Decided at the least size, so
        // that growing never moves them: the UI scale's fit then keeps them short of the slot.
        const float least =
            (100.0f * HPUSTGOLOD::kBarUnitsPerPoint + 4.0f) * SurvivalUIScale::kMinScale;
        float top = kMargin * scale;
        for (const engine::Rect& a : BlockSlotGUI::Areas())
            if (left < a.xMax() + kMargin && left + least > a.x - kMargin)
                top = std::max(top, a.yMax() + kMargin * scale);
        // Where the bars reach down beside a grown control of the bottom-left corner (a short
        // screen), they move right until their last label clears its disc.
        const float bottom = top + 3.0f * (HPUSTGOLOD::kBarHeight + 6.0f) * scale;
        for (const engine::Rect& a : engine().input().SourceAreas()) {
            const glm::vec2 c = a.center();
            const float r = a.width * 0.5f;
            if (c.x >= w * 0.5f || c.y < h * 0.5f || a.y >= bottom) continue;
            const float rise = std::max(c.y - bottom, 0.0f);
            left = std::max(left, c.x + std::sqrt(std::max(r * r - rise * rise, 0.0f)) + 2.0f);
        }
        rt->anchoredPosition = {left / scale, top / scale};
        FitBars(left, top, bottom, scale);
        return;
    }
    // Rows are decided at the least scale: a larger UI scale then shrinks back to one row where
    // one fits, rather than growing into more.
    const engine::Rect room = Room(w, h);
    Arrange(glm::vec2(room.width, room.height - (h > w ? kControlsHeight * std::min(w, h) : 0.0f)) /
                SurvivalUIScale::kMinScale -
            glm::vec2(0.0f, kMargin));
    const float lift = h > w ? kControlsHeight * side : 0.0f;
    rt->anchoredPosition.y = -(kMargin + lift);
    // In landscape, centred in the gap the bottom corners' controls leave, which is not always
    // the middle of the screen.
    rt->anchoredPosition.x = 0.0f;
    if (h <= w) {
        float left = 0.0f, right = w;
        for (const engine::Rect& a : engine().input().SourceAreas()) {
            if (a.yMax() < h * 0.5f) continue;
            if (a.center().x < w * 0.5f)
                left = std::max(left, a.xMax());
            else
                right = std::min(right, a.x);
        }
        if (left > 0.0f || right < w) rt->anchoredPosition.x = ((left + right) - w) * 0.5f / scale;
    }
}

void SurvivalPanelDock::FitBars(float left, float top, float bottom, float scale) {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    const float rim = HPUSTGOLOD::kFrameRim;
    const float full = 100.0f * HPUSTGOLOD::kBarUnitsPerPoint + 2.0f * rim;
    float length = full;
    // Full length wherever a smaller UI scale can bring them short of what lies right of them.
    // At the least scale (a tiny screen) they end short of it: a control of the right side, the
    // chosen block's slot, the edge of their room.
    if (scale <= SurvivalUIScale::kMinScale + 1e-4f) {
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        float right = Room(w, h).xMax();
        for (const engine::Rect& a : KeepClearOf())
            if (a.x > left && a.y < bottom && a.yMax() > top)
                right = std::min(right, a.x - kMargin * scale);
        length = std::clamp((right - left) / scale, kLeastBar, full);
    }
    for (engine::Transform* child : gameObject().transform().children()) {
        auto* frame = child->gameObject().GetComponent<engine::RectTransform>();
        if (!frame) continue;
        frame->sizeDelta.x = length;
        // The label keeps inside its shortened frame.
        for (engine::Transform* part : child->children())
            if (part->gameObject().GetComponent<engine::Text>())
                if (auto* label = part->gameObject().GetComponent<engine::RectTransform>())
                    label->sizeDelta.x = std::max(length - label->anchoredPosition.x - rim, 0.0f);
    }
    rt->sizeDelta = {length, (bottom - top) / scale};
}

int SurvivalPanelDock::Columns(int buttons, glm::vec2 room) {
    const auto across = [](int n) {
        return float(n) * (kSlotSize + kSlotGap) - kSlotGap + 2.0f * kBackRim;
    };
    buttons = std::max(buttons, 1);
    int columns = buttons;
    while (columns > 1 && across(columns) > room.x) --columns;
    // As many in each row as the rows need, so the last row is not left with one or two.
    const int rows = (buttons + columns - 1) / columns;
    if (rows > 1 && across(rows) > room.y) return buttons;
    return (buttons + rows - 1) / rows;
}

int SurvivalPanelDock::Shown() const {
    int n = 0;
    for (const auto& slot : slots)
        if (const engine::RectTransform* rt = slot.get()) n += rt->gameObject().activeSelf();
    return n;
}

namespace {

// A button scrolled out of the panel's view neither shows nor takes taps; it stays active, which
// tells that it holds something (a weapon found).
void ShowSlot(engine::GameObject& o, bool show) {
    const auto set = [show](engine::Component* c) {
        if (c && c->enabled() != show) c->SetEnabled(show);
    };
    set(o.GetComponent<engine::Image>());
    set(o.GetComponent<engine::Button>());
    for (engine::Transform* child : o.transform().children())
        set(child->gameObject().GetComponent<engine::Text>());
}

}  // namespace

void SurvivalPanelDock::Scroll(int by) {
    first_ = std::clamp(first_ + by, 0, std::max(count_ - window_, 0));
}

void SurvivalPanelDock::Arrange(glm::vec2 room) {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    if (!rt || slots.empty()) return;
    const auto across = [](int k) {
        return float(k) * (kSlotSize + kSlotGap) - kSlotGap + 2.0f * kBackRim;
    };
    // Every button keeps its own place in one row where the row fits, the ones still empty
    // (weapons not found yet) leaving their gaps. Where it does not, only the buttons that show
    // are laid out, closed up, so a short screen spends its room on what can be pressed.
    int n = static_cast<int>(slots.size());
    const bool closeUp = across(n) > room.x;
    if (closeUp) n = std::max(Shown(), 1);
    int columns = Columns(n, room), rows = (n + columns - 1) / columns;
    // Where not even rows hold them all (a tiny screen), one row shows as many as fit and the
    // player swipes it sideways for the rest; a track over the row tells where the view is.
    window_ = n;
    if (across(columns) > room.x) {
        columns = 1;
        while (columns < n && across(columns + 1) <= room.x) ++columns;
        window_ = columns;
    }
    count_ = n;
    Scroll(0);
    const bool scrolls = window_ < n;
    const float pitch = kSlotSize + kSlotGap;
    const float below = scrolls ? kTrack + kBackRim : 0.0f;  // the slots' top, under the track
    int i = 0;
    for (const auto& handle : slots)
        if (engine::RectTransform* slot = handle.get()) {
            if (closeUp && !slot->gameObject().activeSelf()) continue;
            const int at = i - first_;
            ShowSlot(slot->gameObject(), at >= 0 && at < window_);
            slot->anchorMin = slot->anchorMax = slot->pivot = {0.0f, 0.0f};
            slot->anchoredPosition = {float(std::max(at, 0) % columns) * pitch,
                                      below + float(std::max(at, 0) / columns) * pitch};
            slot->sizeDelta = {kSlotSize, kSlotSize};
            ++i;
        } else if (!closeUp) {
            ++i;
        }
    rt->sizeDelta = {float(columns) * pitch - kSlotGap, float(rows) * pitch - kSlotGap + below};
    if (engine::RectTransform* b = back.get()) b->sizeDelta = rt->sizeDelta + 2.0f * kBackRim;
    for (engine::RectTransform* part : {track.get(), thumb.get()}) {
        if (!part) continue;
        if (part->gameObject().activeSelf() != scrolls) part->gameObject().SetActive(scrolls);
        part->anchorMin = part->anchorMax = part->pivot = {0.0f, 0.0f};
    }
    if (!scrolls) return;
    const float width = rt->sizeDelta.x;
    if (engine::RectTransform* t = track.get()) {
        t->anchoredPosition = {0.0f, 0.0f};
        t->sizeDelta = {width, kTrack};
    }
    if (engine::RectTransform* t = thumb.get()) {
        t->anchoredPosition = {width * float(first_) / float(n), 0.0f};
        t->sizeDelta = {width * float(window_) / float(n), kTrack};
    }
}

engine::Rect SurvivalPanelDock::Room(float w, float h) const {
    const float side = std::min(w, h);
    if (place == Place::Bars) {
        float right = w - kPickerReach * side;
        for (const engine::Rect& a : engine().input().SourceAreas())
            if (a.x >= w * 0.5f && a.y < h * 0.5f) right = std::min(right, a.x);
        return engine::Rect(0, 0, right, h * 0.5f);
    }
    // The bottom half. The pause screen is drawn over the HUD and keeps its own buttons off the
    // panel's, which take no taps while it shows.
    const float top = h * 0.5f;
    if (h > w) return engine::Rect(0, top, w, h - top);
    float left = kCornerReach * side, right = w - kCornerReach * side;
    if (!engine().input().SourceAreas().empty()) {  // the controls as they are now
        left = 0.0f;
        right = w;
        for (const engine::Rect& a : engine().input().SourceAreas()) {
            if (a.yMax() < h * 0.5f) continue;
            if (a.center().x < w * 0.5f)
                left = std::max(left, a.xMax());
            else
                right = std::min(right, a.x);
        }
    }
    return engine::Rect(left, top, std::max(right - left, 0.0f), h - top);
}

std::vector<engine::Rect> SurvivalPanelDock::KeepClearOf() const {
    // The touch controls as they are now, grown or shrunk by the player.
    std::vector<engine::Rect> clear = engine().input().SourceAreas();
    if (place == Place::Bars)
        for (const engine::Rect& r : BlockSlotGUI::Areas()) clear.push_back(r);
    // Both stop short of the cross-hair, which they would hide as they grow.
    clear.push_back(GameGUI::Area());
    return clear;
}
