#pragma once

#include <glm/glm.hpp>

class CharacterMotor;

// Walking: horizontal acceleration towards the wished speed and gravity with a fall-speed limit.
class CharacterMotorMoving {
  public:
    static constexpr float moveSpeed = 6.0f;               // units per second
    static constexpr float maxFallSpeed = 5.0f;            // units per second
    static constexpr float maxGroundAcceleration = 20.0f;  // units per second squared
    static constexpr float maxAirAcceleration = 5.0f;
    static constexpr float gravity = 20.0f;

    // Changes the horizontal velocity towards inputMoveDirection x moveSpeed by at most the
    // acceleration allowed for one step.
    void ApplyMoving(const CharacterMotor& motor, glm::vec3& velocity) const;
    // Gravity, the fall-speed limit, and no downward speed while grounded.
    void ApplyGravity(const CharacterMotor& motor, glm::vec3& velocity) const;
    static float GetMaxAcceleration(bool grounded) {
        return grounded ? maxGroundAcceleration : maxAirAcceleration;
    }
};
