#include "survival/FallRescue.h"

#include <cmath>
#include <cstdio>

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
    // The ground may have changed since the start: stand on what is there now.
    const int x = static_cast<int>(std::floor(start.x)), z = static_cast<int>(std::floor(start.z));
    const int top = map->GetMaxY(x, z);
    if (map->GetBlock(x, top, z).IsEmpty()) return start;
    return glm::vec3(start.x, static_cast<float>(top) + 0.5f, start.z);
}
