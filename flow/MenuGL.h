#pragma once

#include <string>

#include "platform/scene/Component.h"

// The main menu's buttons. Starting goes to the training on the very first start and straight to
// the world afterwards; the stored setting "FirstTimeApp" remembers that the training has begun.
class MenuGL : public engine::Component {
  public:
    static constexpr const char* kFirstTimeKey = "FirstTimeApp";

    void Start() override;
    void OnGUI() override;

    // Button actions.
    void StartGame();
    void Quit();
};
