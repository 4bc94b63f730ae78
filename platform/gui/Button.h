#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {

// An on-screen button over its object's RectTransform: a pointer pressed and released inside it
// runs the bound actions, in the order they were added. Works the same headless, from scripted
// pointer events.
class Button : public Component {
  public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;

    void AddListener(std::function<void()> action) { onClick.push_back(std::move(action)); }
    // Runs the actions as a click would.
    void Click();
    void Update() override;

  private:
    bool pressedInside_ = false;
};

}  // namespace engine
