#pragma once

#include <cmath>

#include <glm/glm.hpp>

class CharacterMotor;

// Jumps: a start speed that reaches `baseHeight`, and a rise that holding the control keeps up
// for as long as it takes to cover `extraHeight` more at that speed.
class CharacterMotorJumping {
  public:
    static constexpr float baseHeight = 1.0f;
    static constexpr float extraHeight = 1.4f;

    void ApplyJumping(const CharacterMotor& motor, glm::vec3& velocity);
    // The take-off speed that rises `targetJumpHeight` against the walking gravity.
    static float CalculateJumpVerticalSpeed(float targetJumpHeight);

    bool jumping = false;
    float jumpStartTime = 0.0f;  // game time, seconds
};
