#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class InvOpenClose;
class PlayerCOntr;

// A tile (this object's RectTransform and Image) drawn behind the panel's button of the item in
// hand, a little larger, so it shows around and through its picture: the bare-hand slot, the
// weapon's slot or the meat button. Hidden when nothing matches.
class SurvivalSlotHighlight : public engine::Component {
  public:
    static constexpr float kRim = 3.0f;  // UI units

    engine::Handle<InvOpenClose> panel;
    engine::Handle<PlayerCOntr> hands;
    engine::Handle<engine::GameObject> meatButton;

    void LateUpdate() override;
};
