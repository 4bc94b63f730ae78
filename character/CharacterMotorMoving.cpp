#include "character/CharacterMotorMoving.h"

#include <algorithm>

#include "character/CharacterMotor.h"
#include "platform/core/MathUtil.h"

void CharacterMotorMoving::ApplyMoving(const CharacterMotor& motor, glm::vec3& velocity) const {
    const glm::vec3 wished = motor.inputMoveDirection * moveSpeed;
    glm::vec3 change = wished - glm::vec3(velocity.x, 0.0f, velocity.z);
    change = engine::ClampMagnitude(change,
                                    GetMaxAcceleration(motor.IsGrounded()) * motor.GetDeltaTime());
    velocity += change;
}

void CharacterMotorMoving::ApplyGravity(const CharacterMotor& motor, glm::vec3& velocity) const {
    velocity.y -= gravity * motor.GetDeltaTime();
    velocity.y = std::max(velocity.y, -maxFallSpeed);
    if (motor.IsGrounded()) velocity.y = std::min(velocity.y, 0.0f);
}
