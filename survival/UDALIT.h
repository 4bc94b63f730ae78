#pragma once

#include "platform/scene/Component.h"

// The restore button's action: full health, fatigue and hunger at a press.
class UDALIT : public engine::Component {
  public:
    void HP_BUtton();
};
