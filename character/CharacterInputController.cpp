#include "character/CharacterInputController.h"

#include <cmath>

#include "character/CharacterCollider.h"
#include "character/CharacterMotor.h"
#include "character/CharacterMotorSwimming.h"
#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/runtime/Engine.h"
#include "world/Map.h"

void CharacterInputController::FindParts() {
    if (!character) character = gameObject().GetComponent<CharacterCollider>();
    if (!motor) motor = gameObject().GetComponent<CharacterMotor>();
    if (!waterMotor) waterMotor = gameObject().GetComponent<CharacterMotorSwimming>();
    if (!map)
        if (Map* found = engine().scene().FindObjectOfType<Map>()) map = found->handle<Map>();
}

void CharacterInputController::Awake() {
    FindParts();
}
// Parts added after this component, or a map made later in the scene's set-up, are found here.
void CharacterInputController::Start() {
    FindParts();
}

bool CharacterInputController::IsInWater() const {
    const Map* m = map.get();
    if (!m || !character) return false;
    const glm::vec3 probe =
        character->GetPosition() + glm::vec3(0.0f, character->height / 5.0f, 0.0f);
    const int x = static_cast<int>(std::nearbyint(probe.x));
    const int y = static_cast<int>(std::nearbyint(probe.y));
    const int z = static_cast<int>(std::nearbyint(probe.z));
    return m->GetBlock(x, y, z).IsFluid();
}

void CharacterInputController::Update() {
    if (!motor || !waterMotor) return;
    const engine::Input& input = engine().input();
    const glm::vec3 local = engine::ClampMagnitude(
        glm::vec3(input.GetAxis("Horizontal"), 0.0f, input.GetAxis("Vertical")), 1.0f);
    const glm::vec3 world = transform().TransformDirection(local);

    if (IsInWater()) {
        waterMotor->SetEnabled(true);
        motor->SetEnabled(false);
        waterMotor->inputEmersion = input.GetButton("Jump");
        waterMotor->inputMoveDirection = world;
        return;
    }
    waterMotor->SetEnabled(false);
    motor->SetEnabled(true);
    motor->inputMoveDirection = world;
    const float now = static_cast<float>(engine().time().time);
    if (input.GetButtonDown("Jump")) {
        engine::Log::Debug("Jump");
        jumpPressedTime = now;
    }
    if (!input.GetButton("Jump")) jumpPressedTime = kNoPress;
    motor->inputJump = now - jumpPressedTime <= kJumpMemory;
    motor->holdingInputJump = input.GetButton("Jump");
}
