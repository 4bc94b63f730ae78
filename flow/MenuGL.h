#pragma once

#include <string>

#include "platform/scene/Component.h"

// The main menu's buttons. Starting goes to the training on the very first start and straight to
// the world afterwards; the stored setting "FirstTimeApp" remembers that the training has begun.
class MenuGL : public engine::Component {
  public:
    static constexpr const char* kFirstTimeKey = "FirstTimeApp";

    // The game's identifier in the app store.
    std::string Bundle_Id;

    void Start() override;
    void OnGUI() override;

    // Button actions.
    void StartGame();
    // Opens the game's page in the app store.
    void Rate();
    void Quit();
};
