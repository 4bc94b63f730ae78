#include "survival/FallRescue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <glm/glm.hpp>

#include "character/CharacterCollider.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "survival/PlayerCOntr.h"
#include "world/Map.h"

void FallRescue::Update() {
    const glm::vec3 p = transform().position();
    if (!(p.y < kFloor)) return;
    const glm::vec3 to = GroundAtStart();
    char line[160];
    std::snprintf(line, sizeof line,
                  "player: fell out of the world at (%.1f, %.1f, %.1f); put back at (%.1f, %.1f, "
                  "%.1f)",
                  p.x, p.y, p.z, to.x, to.y, to.z);
    engine::Log::Write(line);
    transform().SetPosition(to);
    // The motors take their speed from the last step's displacement: the fall ends here.
    if (auto* collider = gameObject().GetComponent<CharacterCollider>())
        collider->deltaPosition = glm::vec3(0.0f);
    ++rescues;
}

glm::vec3 FallRescue::GroundAtStart() const {
    const glm::vec3 start = PlayerCOntr::startovie_koord;
    const Map* map = engine().scene().FindObjectOfType<Map>();
    if (!map) return start;
    // The ground may have changed since the start: stand on what is there now. A shaft dug down
    // through the world's bottom leaves no ground in the start column, and putting the player
    // back above it would only start the fall again; the nearest column whose top is solid is
    // taken instead, ring by ring around the start.
    // Blocks are centred on whole coordinates, as the collision has them.
    const int x0 = static_cast<int>(std::lround(start.x)),
              z0 = static_cast<int>(std::lround(start.z));
    std::optional<glm::vec3> best;
    float bestDistance = 0.0f;
    // A ring's corners lie farther out than the next ring's sides: rings are searched until none
    // can hold a nearer column.
    for (int r = 0; r <= kSearchRadius && !(best && r > std::sqrt(bestDistance) + 1.0f); ++r)
        for (int dx = -r; dx <= r; ++dx)
            for (int dz = -r; dz <= r; ++dz) {
                if (std::max(std::abs(dx), std::abs(dz)) != r) continue;
                const int x = x0 + dx, z = z0 + dz;
                const int top = map->GetMaxY(x, z);
                if (!map->GetBlock(x, top, z).IsSolid()) continue;
                // The start's own spot within its column, the middle of any other column.
                const glm::vec2 spot =
                    r == 0 ? glm::vec2(start.x, start.z)
                           : glm::vec2(static_cast<float>(x), static_cast<float>(z));
                const glm::vec2 away = spot - glm::vec2(start.x, start.z);
                const float d = glm::dot(away, away);
                if (!best || d < bestDistance) {
                    best = glm::vec3(spot.x, static_cast<float>(top) + 0.5f, spot.y);
                    bestDistance = d;
                }
            }
    if (best) return *best;
    return start;
}
