#include "survival/SurvivalSlotHighlight.h"

#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "survival/InvOpenClose.h"
#include "survival/PlayerCOntr.h"

void SurvivalSlotHighlight::LateUpdate() {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    auto* image = gameObject().GetComponent<engine::Image>();
    const InvOpenClose* p = panel.get();
    const PlayerCOntr* h = hands.get();
    if (!rt || !image || !p || !h) return;
    const engine::GameObject* target = nullptr;
    if (h->name_weapon == "no") target = p->images_mas[0].get();
    if (h->name_weapon == "Meat") target = meatButton.get();
    for (int i = 1; i < InvOpenClose::kSlots && !target; ++i) {
        const engine::GameObject* slot = p->images_mas[i].get();
        const auto* picture = slot ? slot->GetComponent<engine::Image>() : nullptr;
        if (slot && slot->activeSelf() && picture && picture->sprite.name == h->name_weapon)
            target = slot;
    }
    // A slot scrolled out of the panel's view has nothing to light.
    const auto* shown = target ? target->GetComponent<engine::Image>() : nullptr;
    const auto* at =
        shown && shown->enabled() ? target->GetComponent<engine::RectTransform>() : nullptr;
    if (image->enabled() != (at != nullptr)) image->SetEnabled(at != nullptr);
    if (!at) return;
    rt->anchorMin = at->anchorMin;
    rt->anchorMax = at->anchorMax;
    rt->pivot = at->pivot;
    // A rim on every side, whichever corner or edge the slot is placed by.
    rt->anchoredPosition = at->anchoredPosition + kRim * (2.0f * at->pivot - glm::vec2(1.0f));
    rt->sizeDelta = at->sizeDelta + glm::vec2(2.0f * kRim);
}
