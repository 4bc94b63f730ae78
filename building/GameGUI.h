#pragma once

#include <string_view>

#include "platform/scene/Component.h"

// The crosshair at the centre of the screen while the game runs; switched off while paused.
class GameGUI : public engine::Component {
  public:
    void OnGUI() override;
    void OnMessage(std::string_view name) override;
    void OnPause() { SetEnabled(false); }
    void OnResume() { SetEnabled(true); }
};
