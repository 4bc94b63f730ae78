#pragma once

#include "platform/scene/Component.h"

// Draws the engine's on-screen touch controls while its object is active: the game shows and
// hides the controls by switching this object, as it does during loading.
class TouchControlsOverlay : public engine::Component {
  public:
    void OnGUI() override;
};
