#include "character/CharacterCollider.h"

#include "character/MapCharacterCollision.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Transform.h"
#include "world/Map.h"

void CharacterCollider::FindMap() {
    if (Map* found = engine().scene().FindObjectOfType<Map>()) map = found->handle<Map>();
}

void CharacterCollider::Awake() {
    FindMap();
}

glm::vec3 CharacterCollider::GetPosition() const {
    return transform().position();
}
void CharacterCollider::SetPosition(const glm::vec3& position) {
    transform().SetPosition(position);
}

void CharacterCollider::Move(const glm::vec3& delta) {
    deltaPosition = delta;  // OnCollision reads the requested direction during this call
    const glm::vec3 start = GetPosition();
    SetPosition(start + delta);
    groundPoint = glm::vec3(0.0f);
    groundNormal = glm::vec3(0.0f);
    // A character made before the map in the scene's set-up finds it on its first move.
    if (!map) FindMap();
    if (const Map* m = map.get()) MapCharacterCollision::Collision(*m, *this);
    deltaPosition = GetPosition() - start;
}

void CharacterCollider::OnCollision(const glm::vec3& point, const glm::vec3& normal) {
    if (deltaPosition.y >= 0.0f) return;
    if (normal.y > 0.001f && normal.y > groundNormal.y) {
        groundPoint = point;
        groundNormal = normal;
    }
}
