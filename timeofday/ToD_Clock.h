#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class ToD_Base;

// Turns the hands of a clock model from the game clock on `gTimeOfDay`.
class ToD_Clock : public engine::Component {
  public:
    engine::Handle<engine::GameObject> gTimeOfDay;
    engine::Handle<engine::GameObject> tHourHand;
    engine::Handle<engine::GameObject> tMinuteHand;
    engine::Handle<ToD_Base> clToDBase;
    float fHoursToDegrees = 30.0f;
    float fMinutesToDegrees = 6.0f;

    void Start() override;
    void Update() override;
};
