#include "character/CharacterMotorJumping.h"

#include "character/CharacterMotor.h"
#include "character/CharacterMotorMoving.h"

float CharacterMotorJumping::CalculateJumpVerticalSpeed(float targetJumpHeight) {
    return std::sqrt(2.0f * targetJumpHeight * CharacterMotorMoving::gravity);
}

void CharacterMotorJumping::ApplyJumping(const CharacterMotor& motor, glm::vec3& velocity) {
    const bool grounded = motor.IsGrounded();
    const float now = motor.GetTime();
    if (grounded && !jumping) {
        if (motor.inputJump) {
            jumping = true;
            jumpStartTime = now;
            velocity.y = 0.0f;
            velocity.y += CalculateJumpVerticalSpeed(baseHeight);
            return;
        }
    } else if (jumping && motor.holdingInputJump &&
               now < jumpStartTime + extraHeight / CalculateJumpVerticalSpeed(baseHeight)) {
        // Cancels this step's gravity, so the rise keeps its speed.
        velocity.y += CharacterMotorMoving::gravity * motor.GetDeltaTime();
    }
    if (grounded || velocity.y <= 0.0f) jumping = false;
}
