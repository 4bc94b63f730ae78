#include "character/PlayerMovement.h"

#include "character/CharacterCollider.h"
#include "character/CharacterInputController.h"
#include "character/CharacterMotor.h"
#include "character/CharacterMotorSwimming.h"
#include "character/MouseLook.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void AddPlayerMovement(engine::GameObject& player, engine::GameObject& camera) {
    auto* collider = player.AddComponent<CharacterCollider>();
    collider->height = PlayerMovement::kHeight;
    collider->radius = PlayerMovement::kRadius;
    player.AddComponent<CharacterMotor>();
    player.AddComponent<CharacterMotorSwimming>()->SetEnabled(false);
    player.AddComponent<CharacterInputController>();
    player.AddComponent<MouseLook>()->axis = Axis::Y;

    camera.transform().SetParent(&player.transform(), false);
    camera.transform().localPosition = glm::vec3(0.0f, PlayerMovement::kEyeHeight, 0.0f);
    camera.transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    camera.AddComponent<MouseLook>()->axis = Axis::X;
}

PlayerMovement::Report PlayerMovement::GetReport(const engine::GameObject& player) {
    Report r;
    r.position = player.transform().position();
    if (const auto* c = player.GetComponent<CharacterCollider>()) r.grounded = c->IsGrounded();
    if (const auto* i = player.GetComponent<CharacterInputController>())
        r.in_water = i->IsInWater();
    return r;
}

nlohmann::json PlayerMovement::GetReportJson(const engine::Scene& scene) {
    const engine::GameObject* player = scene.FindWithTag("Player");
    if (!player) return nullptr;
    const Report r = GetReport(*player);
    return {{"position", {r.position.x, r.position.y, r.position.z}},
            {"grounded", r.grounded},
            {"in_water", r.in_water}};
}
