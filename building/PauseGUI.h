#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "scenes/SceneNames.h"

// The pause screen: enabled while the game is paused, it dims the view and offers to resume or to
// leave for the menu.
class PauseGUI : public engine::Component {
  public:
    static constexpr const char* kMenuScene = SceneNames::Menu;

    void OnGUI() override;
    void OnMessage(std::string_view name) override;
    void OnPause() { SetEnabled(true); }
    void OnResume() { SetEnabled(false); }

    // The buttons' actions.
    void Resume();
    void Quit();
};
