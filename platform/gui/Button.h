#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace engine {

// An on-screen button over its object's RectTransform: a pointer pressed and released inside it
// runs the bound actions, in the order they were added. Works the same headless, from scripted
// pointer events.
class Button : public Component {
  public:
    bool interactable = true;
    // Pixels; a press that travels farther before it is released is a drag (a swipe across a
    // row of buttons), not a click. 0: however far.
    float dragLimit = 0.0f;
    std::vector<std::function<void()>> onClick;

    void AddListener(std::function<void()> action) { onClick.push_back(std::move(action)); }
    // Runs the actions as a click would.
    void Click();
    void Update() override;

  private:
    bool pressedInside_ = false;
    glm::vec2 pressedAt_{0.0f};
};

}  // namespace engine
