#include "character/CharacterMotorSwimming.h"

#include <algorithm>

#include "character/CharacterCollider.h"
#include "platform/core/MathUtil.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"

void CharacterMotorSwimming::Awake() {
    character = gameObject().GetComponent<CharacterCollider>();
}

float CharacterMotorSwimming::GetDeltaTime() const {
    return engine().time().deltaTime;
}

void CharacterMotorSwimming::ApplyMoving(glm::vec3& velocity) const {
    const glm::vec3 wished = inputMoveDirection * moveSpeed;
    const glm::vec3 change = wished - glm::vec3(velocity.x, 0.0f, velocity.z);
    velocity += engine::ClampMagnitude(change, maxAcceleration);
}

void CharacterMotorSwimming::ApplyGravity(glm::vec3& velocity) const {
    velocity.y -= gravity * GetDeltaTime();
    velocity.y = std::max(velocity.y, -maxFallSpeed);
}

void CharacterMotorSwimming::ApplyEmersion(glm::vec3& velocity) const {
    if (!inputEmersion) return;
    velocity.y += emersionAcceleration * GetDeltaTime();
    velocity.y = std::min(velocity.y, maxEmersionSpeed);
}

void CharacterMotorSwimming::FixedUpdate() {
    if (!character) character = gameObject().GetComponent<CharacterCollider>();
    if (!character) return;
    const float dt = GetDeltaTime();
    if (dt <= 0.0f) return;
    glm::vec3 velocity = character->GetDeltaPosition() / dt;
    ApplyMoving(velocity);
    ApplyGravity(velocity);
    ApplyEmersion(velocity);
    character->Move(velocity * dt);
}
