#include "scenes/TrainingHintsDock.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiScale.h"
#include "scenes/SurvivalPanelDock.h"
#include "scenes/SurvivalUIScale.h"
#include "survival/HPUSTGOLOD.h"

namespace {

void Place(engine::RectTransform* rt, float x, float y, float w, float h) {
    if (!rt) return;
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 0.0f};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
}

}  // namespace

void TrainingHintsDock::Update() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
    const float scale = SurvivalUIScale::ScaleFor(w, h);
    const float width = w / scale, side = std::min(w, h) / scale;  // in UI units
    // Where the three survival bars end, to the right and below.
    const float barsRight = SurvivalPanelDock::kPauseWidth * side +
                            100.0f * HPUSTGOLOD::kBarUnitsPerPoint + 4.0f + kMargin;
    const float barsBottom = SurvivalPanelDock::kMargin + 3.0f * (HPUSTGOLOD::kBarHeight + 6.0f);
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
        return;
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
}
