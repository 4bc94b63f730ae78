#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "character/Contact.h"

class CharacterCollider;

// One cell's unit cube against the two spheres of a character.
class BlockCharacterCollision {
  public:
    BlockCharacterCollision() = delete;

    // `a` is `point` clamped into the cube centred at `blockPos`, `b` is `point` itself.
    static Contact GetClosestPoint(const glm::vec3& blockPos, const glm::vec3& point);
    // The contact between the cube at `blockPos` and the character standing at `pos` with the
    // shape of `collider`: the nearer of its two spheres (the lower one on a tie), with `b` moved
    // to the sphere's surface so that the contact's length is the penetration depth. None when
    // neither sphere reaches the cube.
    static std::optional<Contact> GetContactBlockCharacter(const glm::vec3& blockPos,
                                                           const glm::vec3& pos,
                                                           const CharacterCollider& collider);
};
