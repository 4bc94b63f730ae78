#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

// Puts a player who has fallen below the world (through a hole dug in its bottom layer) back on
// solid ground: the start point's column, or the nearest column with a solid top when the start
// column has been dug away, with one log line. Nothing else of the player changes, so its
// vitals and items stay as they were.
class FallRescue : public engine::Component {
  public:
    // Feet height under which the player counts as fallen out; the world starts at y = 0.
    static constexpr float kFloor = -16.0f;
    // How many blocks around the start are searched for ground.
    static constexpr int kSearchRadius = 48;

    void Update() override;

    int rescues = 0;

  private:
    glm::vec3 GroundAtStart() const;
};
