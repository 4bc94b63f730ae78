#include "flow/TrainingHintsDock.h"

#include <algorithm>

#include "building/InventoryGUI.h"
#include "options/UiScaleFit.h"
#include "platform/core/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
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

bool TrainingHintsDock::Layout(float scale, float barsScale) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
    const float width = w / scale, side = std::min(w, h) / barsScale;  // in UI units
    // Where the three survival bars end, to the right and below, in this canvas's units.
    const float toHere = barsScale / scale;
    // The bars' corner as their dock placed it (right of the pause button, under the chosen
    // block's slot when beside it they would reach it).
    glm::vec2 corner(SurvivalPanelDock::kPauseWidth * side, SurvivalPanelDock::kMargin);
    if (const engine::GameObject* bars = bars_.get())
        if (const auto* rt = bars->GetComponent<engine::RectTransform>())
            corner = rt->anchoredPosition;
    const float barsRight =
        (corner.x + 100.0f * HPUSTGOLOD::kBarUnitsPerPoint + 4.0f) * toHere + kMargin;
    const float barsBottom = (corner.y + 3.0f * (HPUSTGOLOD::kBarHeight + 6.0f)) * toHere;
    // The hints end short of the cross-hair in the middle of the screen.
    const float crossHairTop = 0.5f * h / scale - 2.0f * kMargin;
    // The chosen-block slot with its name under it, at the top in the middle (BlockSlotGUI).
    const float blockSlotBottom = kBlockSlotPoints * engine::UiScale::Points() / scale;
    const float pictureRow = 2.0f * kPicture + kMargin;
    float left, top, textWidth;
    if (w >= h) {  // one row right of the bars: the text, then the pictures
        left = barsRight + kMargin;
        top = blockSlotBottom + kMargin;
        textWidth = std::min(kMaxTextWidth, width - left - pictureRow - 2.0f * kMargin);
        const float pictureLeft = left + textWidth + kMargin;
        Place(text.get(), left, top, textWidth, kTextHeight);
        for (int i = 0; i < 2; ++i)
            Place(pictures[i].get(), pictureLeft + float(i) * (kPicture + kMargin), top, kPicture,
                  kPicture);
        return textWidth >= kMinTextWidth && top + kTextHeight <= crossHairTop;
    }
    // Under the bars: the text over the width of the screen, the pictures centred below it.
    top = std::max(barsBottom, blockSlotBottom) + kMargin;
    textWidth = std::min(kMaxTextWidth, width - 2.0f * kMargin);
    left = (width - textWidth) * 0.5f;
    Place(text.get(), left, top, textWidth, kTextHeight);
    const float pictureLeft = (width - pictureRow) * 0.5f;
    for (int i = 0; i < 2; ++i)
        Place(pictures[i].get(), pictureLeft + float(i) * (kPicture + kMargin),
              top + kTextHeight + kMargin, kPicture, kPicture);
    return textWidth >= kMinTextWidth && top + kTextHeight + kMargin + kPicture <= crossHairTop;
}
