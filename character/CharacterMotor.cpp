#include "character/CharacterMotor.h"

#include "character/CharacterCollider.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"

void CharacterMotor::Awake() {
    character = gameObject().GetComponent<CharacterCollider>();
}

bool CharacterMotor::IsGrounded() const {
    return character && character->IsGrounded();
}
float CharacterMotor::GetDeltaTime() const {
    return engine().time().deltaTime;
}
float CharacterMotor::GetTime() const {
    return static_cast<float>(engine().time().time);
}

void CharacterMotor::FixedUpdate() {
    // A collider added after the motor is found on the first step.
    if (!character) character = gameObject().GetComponent<CharacterCollider>();
    if (!character) return;
    const float dt = GetDeltaTime();
    if (dt <= 0.0f) return;
    glm::vec3 velocity = character->GetDeltaPosition() / dt;
    motorMoving.ApplyMoving(*this, velocity);
    motorMoving.ApplyGravity(*this, velocity);
    motorJumping.ApplyJumping(*this, velocity);
    character->Move(velocity * dt);
}
