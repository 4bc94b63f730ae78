#pragma once

#include "platform/scene/Component.h"

// The placed bed: it marks that a bed stands, hands its camera (on the child tagged "SleepCam")
// and its position to the panel for sleeping, and tells the panel whether the player is at it.
class PlayerBed : public engine::Component {
  public:
    void Start() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;
};
