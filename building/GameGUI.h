#pragma once

#include <string_view>

#include "platform/core/Rect.h"
#include "platform/gui/GUIStyle.h"
#include "platform/scene/Component.h"

// The crosshair at the centre of the screen while the game runs; switched off while paused.
class GameGUI : public engine::Component {
  public:
    // Where the crosshair is drawn on the screen as it is now, which the HUD keeps clear of.
    static engine::Rect Area();

    void OnGUI() override;
    void OnMessage(std::string_view name) override;
    void OnPause() { SetEnabled(false); }
    void OnResume() { SetEnabled(true); }

  private:
    static engine::GUIStyle Style();
    // How far the dark rim reaches out of the white "+".
    static float Rim();
};
