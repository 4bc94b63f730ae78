#pragma once

#include <glm/glm.hpp>

#include "character/CharacterMotorJumping.h"
#include "character/CharacterMotorMoving.h"
#include "platform/scene/Component.h"

class CharacterCollider;

// The walking motor, run once per physics step. It keeps no velocity of its own: each step starts
// from the displacement the collider actually made in the previous one, so whatever a wall or the
// ground blocked is gone by itself.
class CharacterMotor : public engine::Component {
  public:
    void Awake() override;
    void FixedUpdate() override;

    bool IsGrounded() const;
    // The length of the step being run and the game time, from the engine.
    float GetDeltaTime() const;
    float GetTime() const;

    CharacterCollider* character = nullptr;
    CharacterMotorMoving motorMoving;
    CharacterMotorJumping motorJumping;
    glm::vec3 inputMoveDirection{0.0f};  // world space, length at most 1
    bool inputJump = false;
    bool holdingInputJump = false;
};
