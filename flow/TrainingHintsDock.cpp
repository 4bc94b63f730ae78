#include "flow/TrainingHintsDock.h"

#include <algorithm>

#include "building/GameGUI.h"
#include "building/InventoryGUI.h"
#include "options/UiScaleFit.h"
#include "platform/core/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/GUI.h"
#include "platform/gui/GUIStyle.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiScale.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "survival/HPUSTGOLOD.h"
#include "survival/SurvivalPanelDock.h"
#include "survival/SurvivalUIScale.h"

namespace {

void Place(engine::RectTransform* rt, float x, float y, float w, float h) {
    if (!rt) return;
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 0.0f};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
}

void Show(engine::RectTransform* rt, bool show) {
    if (rt && rt->gameObject().activeSelf() != show) rt->gameObject().SetActive(show);
}

}  // namespace

float TrainingHintsDock::BarsScale(float otherwise) {
    // Looked up by name only until found: a search walks every object of the scene.
    if (!bars_.get())
        if (engine::GameObject* found = gameObject().scene().Find("Bars")) bars_ = found->handle();
    const engine::GameObject* bars = bars_.get();
    if (!bars || !bars->activeInHierarchy()) return otherwise;
    for (const engine::Transform* t = &bars->transform(); t; t = t->parent())
        if (const auto* canvas = t->gameObject().GetComponent<engine::Canvas>())
            return canvas->scaleFactor();
    return otherwise;
}

void TrainingHintsDock::Update() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
    const float designed = SurvivalUIScale::ScaleFor(w, h);
    const float barsScale = BarsScale(designed);
    const auto total = [designed](float player) {
        return std::max(designed * player, SurvivalUIScale::kMinScale);
    };
    const float player = UiScaleFit::For([&](float s) { return Layout(total(s), barsScale); });
    const float scale = total(player);
    Layout(scale, barsScale);
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) {
        canvas->referenceHeight = h / scale;
        // Out of the way of the block picker and of the screens that stop the game (pause,
        // options, game over): the lesson waits for the player to come back.
        if (!picker_.get())
            if (InventoryGUI* found = gameObject().scene().FindObjectOfType<InventoryGUI>(true))
                picker_ = found->handle<InventoryGUI>();
        const InventoryGUI* picker = picker_.get();
        canvas->SetEnabled(engine().time().timeScale > kStoppedTimeScale &&
                           !(picker && picker->show));
    }
}

float TrainingHintsDock::TextHeight(float width, float fontSize, float padding) const {
    float lines = 0.0f;
    for (const std::string& hint : hints)
        lines = std::max(lines, engine::GUIStyle::MeasureText(
                                    engine::GUIStyle::WrapText(hint, fontSize, width), fontSize)
                                    .y);
    return std::max(fontSize == kFontSize ? kTextHeight : 0.0f, lines + padding);
}

void TrainingHintsDock::SetLook(float fontSize, int layer) {
    if (engine::RectTransform* place = text.get())
        for (engine::Transform* t : place->gameObject().transform().children()) {
            if (auto* words = t->gameObject().GetComponent<engine::Text>())
                words->fontSize = fontSize;
            // Over the HUD, the card hides what it covers rather than showing it faintly.
            if (auto* box = t->gameObject().GetComponent<engine::Image>())
                box->color.a = layer != 0 ? kCardAlpha : kBoxAlpha;
        }
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) canvas->layer = layer;
}

float TrainingHintsDock::CrossHairTop(float scale) {
    // Short of the middle of the screen, and of the cross-hair, which grows with the UI scale.
    const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
    return std::min(0.5f * h / scale - 2.0f * kMargin, GameGUI::Area().y / scale);
}

bool TrainingHintsDock::Card(float scale) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
    // Between the buttons of the top corners (pause, the block picker).
    float l = kMargin, r = w / scale - kMargin;
    for (const engine::Rect& a : engine().input().SourceAreas()) {
        if (a.y >= 0.5f * h) continue;
        if (a.center().x < 0.5f * w)
            l = std::max(l, a.xMax() / scale + kMargin);
        else
            r = std::min(r, a.x / scale - kMargin);
    }
    const float width = std::max(r - l, 1.0f);
    // As tall as the hint showing needs (most take two or three lines), so the card covers no
    // more of the HUD than it must; all of them when none shows.
    const engine::Text* shown = nullptr;
    if (engine::RectTransform* place = text.get())
        for (engine::Transform* t : place->gameObject().transform().children())
            if (t->gameObject().activeSelf())
                if (const auto* words = t->gameObject().GetComponent<engine::Text>()) shown = words;
    const auto height = [&](float size) {
        if (!shown) return TextHeight(width, size, kCardPadding);
        const std::string wrapped = engine::GUIStyle::WrapText(shown->text, size, width);
        return engine::GUIStyle::MeasureText(wrapped, size).y + kCardPadding;
    };
    // In the card's type, or a smaller one as long as it can still be read.
    for (float size = kCardFontSize; size * scale >= UiScaleFit::kLeastFont; size -= 1.0f) {
        // Sized for the tallest hint, so that its type does not change from one to the next.
        if (kMargin + TextHeight(width, size, kCardPadding) > CrossHairTop(scale)) continue;
        Place(text.get(), l, kMargin, width, height(size));
        for (auto& picture : pictures) Show(picture.get(), false);
        SetLook(size, engine::GUI::Layer::kScreens);
        return true;
    }
    return false;
}

bool TrainingHintsDock::Layout(float scale, float barsScale) {
    SetLook(kFontSize, 0);
    if (Placed(scale, barsScale)) return true;
    // Only at the hints' least size does the card come: an enlarged hint shrinks first.
    return scale <= SurvivalUIScale::kMinScale + 1e-4f && Card(scale);
}

bool TrainingHintsDock::Placed(float scale, float barsScale) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
    const float width = w / scale, side = std::min(w, h) / barsScale;  // in UI units
    // Where the three survival bars end, to the right and below, in this canvas's units.
    const float toHere = barsScale / scale;
    // The bars' corner as their dock placed it (right of the pause button, under the chosen
    // block's slot when beside it they would reach it).
    glm::vec2 corner(SurvivalPanelDock::kPauseWidth * side, SurvivalPanelDock::kMargin);
    glm::vec2 size(100.0f * HPUSTGOLOD::kBarUnitsPerPoint + 2.0f * HPUSTGOLOD::kFrameRim,
                   3.0f * (HPUSTGOLOD::kBarHeight + 6.0f));
    if (const engine::GameObject* bars = bars_.get())
        if (const auto* rt = bars->GetComponent<engine::RectTransform>()) {
            corner = rt->anchoredPosition;
            if (rt->sizeDelta.x > 0.0f) size = rt->sizeDelta;  // as long as their dock made them
        }
    const float barsRight = (corner.x + size.x) * toHere + kMargin;
    const float barsBottom = (corner.y + size.y) * toHere;
    // The hints end short of the cross-hair in the middle of the screen.
    const float crossHairTop = CrossHairTop(scale);
    // The chosen-block slot with its name under it, at the top in the middle (BlockSlotGUI).
    const float blockSlotBottom = kBlockSlotPoints * engine::UiScale::Points() / scale;
    const float pictureRow = 2.0f * kPicture + kMargin;
    // Under the bars: the text over the width of the screen, the pictures centred below it.
    const float stackTop = std::max(barsBottom, blockSlotBottom) + kMargin;
    const float stackWidth = std::min(kMaxTextWidth, width - 2.0f * kMargin);
    const float stackHeight = TextHeight(std::max(stackWidth, 1.0f));
    const bool stackFits = stackTop + stackHeight + kMargin + kPicture <= crossHairTop;
    if (w >= h) {  // one row right of the bars: the text, then the pictures
        const float left = barsRight + kMargin, top = blockSlotBottom + kMargin;
        const float textWidth = std::min(kMaxTextWidth, width - left - pictureRow - 2.0f * kMargin);
        const float textHeight = TextHeight(std::max(textWidth, 1.0f));
        const bool fits = textWidth >= kMinTextWidth && top + textHeight <= crossHairTop;
        // Where neither fits, whichever text reaches less far down, past the cross-hair.
        const bool shorter = textWidth > 0.0f && top + textHeight <= stackTop + stackHeight;
        if (fits || (!stackFits && shorter)) {
            const float pictureLeft = left + textWidth + kMargin;
            Place(text.get(), left, top, textWidth, textHeight);
            for (int i = 0; i < 2; ++i) {
                Place(pictures[i].get(), pictureLeft + float(i) * (kPicture + kMargin), top,
                      kPicture, kPicture);
                Show(pictures[i].get(), true);
            }
            return fits;
        }
    }
    // Where the box reaches down beside the touch controls (grown ones on a short screen), it
    // narrows to the gap between them, and grows taller for it.
    float boxLeft = (width - stackWidth) * 0.5f, boxWidth = stackWidth, boxHeight = stackHeight;
    for (int pass = 0; pass < 2; ++pass) {
        float l = kMargin, r = width - kMargin;
        for (const engine::Rect& a : engine().input().SourceAreas()) {
            if (a.yMax() / scale <= stackTop || a.y / scale >= stackTop + boxHeight) continue;
            if (a.center().x < 0.5f * w)
                l = std::max(l, a.xMax() / scale + kMargin);
            else
                r = std::min(r, a.x / scale - kMargin);
        }
        if (r - l >= stackWidth) break;
        boxWidth = std::max(r - l, 1.0f);
        boxLeft = l;
        boxHeight = TextHeight(boxWidth);
    }
    Place(text.get(), boxLeft, stackTop, boxWidth, boxHeight);
    const float pictureLeft = (width - pictureRow) * 0.5f;
    const float pictureTop = stackTop + boxHeight + kMargin;
    // Where the screen is too short for them, the pictures would cover the survival panel's
    // buttons or the touch controls: the text says enough on its own there.
    const engine::Rect row(pictureLeft * scale, pictureTop * scale, pictureRow * scale,
                           kPicture * scale);
    bool showPictures = true;
    for (const engine::Rect& a : engine().input().SourceAreas())
        showPictures = showPictures && !(a.x < row.xMax() && row.x < a.xMax() && a.y < row.yMax() &&
                                         row.y < a.yMax());
    if (!panel_.get())
        if (engine::GameObject* found = gameObject().scene().Find("Panel"))
            panel_ = found->handle();
    if (const engine::GameObject* panel = panel_.get())
        if (const auto* rt = panel->GetComponent<engine::RectTransform>();
            rt && panel->activeInHierarchy()) {
            const engine::Rect p = rt->ScreenRect();
            showPictures = showPictures && ((pictureTop + kPicture + kMargin) * scale <= p.y ||
                                            (pictureLeft + pictureRow) * scale <= p.x ||
                                            pictureLeft * scale >= p.xMax());
        }
    for (int i = 0; i < 2; ++i) {
        Place(pictures[i].get(), pictureLeft + float(i) * (kPicture + kMargin), pictureTop,
              kPicture, kPicture);
        Show(pictures[i].get(), showPictures);
    }
    return stackFits && boxHeight == stackHeight;
}
