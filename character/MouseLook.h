#pragma once

#include <glm/glm.hpp>

#include "character/Axis.h"
#include "platform/scene/Component.h"

// Turns its object from the look axes ("Mouse X", "Mouse Y") every frame, easing towards the
// wished angles. The player's body uses Y (heading only), its camera X (pitch only).
class MouseLook : public engine::Component {
  public:
    // How far the rotation eases towards the wished one per second of frame time.
    static constexpr float kFollowRate = 25.0f;

    void Start() override;
    void Update() override;

    Axis axis = Axis::X_AND_Y;
    float sensitivity = 5.0f;
    float minimumY = -90.0f;  // pitch limits, degrees
    float maximumY = 90.0f;
    glm::vec2 angles{0.0f};  // x pitch, y yaw, degrees
};
