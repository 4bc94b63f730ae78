#pragma once

#include "platform/scene/Component.h"

// A piece of meat lying in the world, spinning; the player walking into it adds one to the meat
// count.
class GetMeatHealth : public engine::Component {
  public:
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;
};
