#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

// Keeps its object around the drawing camera, so that effects made in world space (falling
// rain, a cloud deck) are always where the player looks. With `snap` set, the horizontal
// position moves only in whole steps of `snap` (plus a steady drift), which keeps a repeating
// pattern still on screen while the camera moves.
class CameraFollower : public engine::Component {
  public:
    glm::vec3 offset{0.0f};
    float snap = 0.0f;
    glm::vec2 drift{0.0f};  // units per second of game time, along x and z
    // Off: the object stays at the height `offset.y` whatever the camera's height.
    bool followHeight = true;

    void LateUpdate() override;
    // Where the object goes for a camera at `camera` after `seconds` of game time.
    glm::vec3 PlaceFor(const glm::vec3& camera, double seconds) const;
};
