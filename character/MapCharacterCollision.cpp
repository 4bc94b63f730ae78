#include "character/MapCharacterCollision.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "character/BlockCharacterCollision.h"
#include "character/CharacterCollider.h"
#include "world/Map.h"

std::optional<Contact> MapCharacterCollision::GetClosestContact(const Map& map,
                                                                const CharacterCollider& collider) {
    const glm::vec3 p = collider.GetPosition();
    const float r = collider.radius;
    const float h = collider.height;
    const int x0 = static_cast<int>(std::floor(p.x - r)), x1 = static_cast<int>(std::ceil(p.x + r));
    const int y0 = static_cast<int>(std::floor(p.y)), y1 = static_cast<int>(std::ceil(p.y + h));
    const int z0 = static_cast<int>(std::floor(p.z - r)), z1 = static_cast<int>(std::ceil(p.z + r));

    // Cells farther than the radius from the segment between the two sphere centres cannot touch
    // either sphere; they are skipped before the exact test. The slack keeps every cell whose exact
    // test could come out as a touch despite rounding.
    const float lowY = p.y + collider.bottom().y, highY = p.y + collider.top().y;
    const float reach = r * r * 1.001f + 1e-6f;
    auto gap = [](float centre, float lo, float hi) {
        const float below = lo - (centre + 0.5f), above = (centre - 0.5f) - hi;
        return std::max(std::max(below, above), 0.0f);
    };

    std::optional<Contact> deepest;
    for (int x = x0; x <= x1; ++x) {
        const float gx = gap(static_cast<float>(x), p.x, p.x);
        for (int y = y0; y <= y1; ++y) {
            const float gy = gap(static_cast<float>(y), lowY, highY);
            for (int z = z0; z <= z1; ++z) {
                const float gz = gap(static_cast<float>(z), p.z, p.z);
                if (gx * gx + gy * gy + gz * gz > reach) continue;
                if (!map.GetBlock(x, y, z).IsSolid()) continue;
                const glm::vec3 centre(static_cast<float>(x), static_cast<float>(y),
                                       static_cast<float>(z));
                auto c = BlockCharacterCollision::GetContactBlockCharacter(centre, p, collider);
                // A zero-length contact (a sphere centre inside the block) gives no direction to
                // push.
                if (!c || std::sqrt(c->sqrDistance()) <= std::numeric_limits<float>::denorm_min())
                    continue;
                if (!deepest || c->sqrDistance() > deepest->sqrDistance()) deepest = c;
            }
        }
    }
    return deepest;
}

void MapCharacterCollision::Collision(const Map& map, CharacterCollider& collider) {
    for (int i = 0; i < MAX_PUSHES; ++i) {
        const auto c = GetClosestContact(map, collider);
        if (!c) return;
        const glm::vec3 push = c->delta();
        collider.SetPosition(collider.GetPosition() + push);
        collider.OnCollision(c->b, glm::normalize(push));
    }
}
