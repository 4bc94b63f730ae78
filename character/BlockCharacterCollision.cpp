#include "character/BlockCharacterCollision.h"

#include <algorithm>
#include <cmath>

#include "character/CharacterCollider.h"

Contact BlockCharacterCollision::GetClosestPoint(const glm::vec3& blockPos,
                                                 const glm::vec3& point) {
    glm::vec3 a;
    for (int i = 0; i < 3; ++i)
        a[i] = std::max(std::min(point[i], blockPos[i] + 0.5f), blockPos[i] - 0.5f);
    return Contact(a, point);
}

std::optional<Contact> BlockCharacterCollision::GetContactBlockCharacter(
    const glm::vec3& blockPos, const glm::vec3& pos, const CharacterCollider& collider) {
    const Contact cb = GetClosestPoint(blockPos, pos + collider.bottom());
    const Contact ct = GetClosestPoint(blockPos, pos + collider.top());
    const Contact& best = ct.sqrDistance() < cb.sqrDistance() ? ct : cb;
    const float r = collider.radius;
    const float d2 = best.sqrDistance();
    if (d2 > r * r) return std::nullopt;
    // A sphere centre inside the cube has no direction to the surface: the contact keeps zero
    // length and is left alone by the map collision.
    const float d = std::sqrt(d2);
    const glm::vec3 towardBlock = d > 0.0f ? (best.a - best.b) / d : glm::vec3(0.0f);
    return Contact(best.a, best.b + towardBlock * r);
}
