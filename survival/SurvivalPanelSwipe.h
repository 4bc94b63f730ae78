#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

// Scrolls the survival panel's row (this object's SurvivalPanelDock) where it is too long for
// the screen: a finger or the mouse pressed on the row and drawn sideways moves the view one
// button for every button's width it travels, towards the buttons it uncovers.
class SurvivalPanelSwipe : public engine::Component {
  public:
    // Pixels a press may travel and still be a tap on a button.
    static constexpr float kDragLimit = 12.0f;

    void Update() override;

  private:
    bool dragging_ = false;
    glm::vec2 from_{0.0f};
};
