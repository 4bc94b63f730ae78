#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

class CharacterCollider;

// The motor used in water, run once per physics step while enabled: quick horizontal control,
// slow sinking, and rising while `inputEmersion` is set. No ground test and no jump.
class CharacterMotorSwimming : public engine::Component {
  public:
    static constexpr float moveSpeed = 5.0f;
    // The most the horizontal velocity changes in one step: a limit per step, not per second, so
    // the wished speed is reached almost at once in water.
    static constexpr float maxAcceleration = 10.0f;
    static constexpr float gravity = 15.0f;
    static constexpr float maxFallSpeed = 4.0f;
    // Rising against gravity, and its speed limit.
    static constexpr float emersionAcceleration = 30.0f;
    static constexpr float maxEmersionSpeed = 4.0f;

    void Awake() override;
    void FixedUpdate() override;

    void ApplyMoving(glm::vec3& velocity) const;
    void ApplyGravity(glm::vec3& velocity) const;
    void ApplyEmersion(glm::vec3& velocity) const;

    CharacterCollider* character = nullptr;
    glm::vec3 inputMoveDirection{0.0f};
    bool inputEmersion = false;

  private:
    float GetDeltaTime() const;
};
