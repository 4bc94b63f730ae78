#pragma once

#include <optional>

#include "character/Contact.h"

class CharacterCollider;
class Map;

// The map's solid cells against a character, and pushing the character out of them.
class MapCharacterCollision {
  public:
    MapCharacterCollision() = delete;

    // The most pushes one move gets; what overlap is left waits for the next move.
    static constexpr int MAX_PUSHES = 3;

    // The deepest contact between the character and the solid cells around it, or none. Cells
    // are visited x outermost, then y, then z; a later contact wins only if strictly deeper.
    static std::optional<Contact> GetClosestContact(const Map& map,
                                                    const CharacterCollider& collider);
    // Resolves the deepest contact, re-scans and repeats, at most MAX_PUSHES times, telling the
    // collider about every push.
    static void Collision(const Map& map, CharacterCollider& collider);
};
