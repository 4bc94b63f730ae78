#include "creatures/ZombieSpawn.h"

#include <cstdio>
#include <string>

#include "creatures/SpawnGround.h"
#include "creatures/ZombieAI.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "world/Map.h"

void ZombieSpawn::Start() {
    radius = kRadius;
    if (Map* m = engine().scene().FindObjectOfType<Map>()) map = m->handle<Map>();
    StartRoutine(Zombie_Spawn());
}

std::optional<Vector3i> ZombieSpawn::GetCursor(bool inside, const engine::Transform& empty) const {
    const Map* m = map.get();
    return m ? SpawnGround::GetCursor(*m, inside, empty) : std::nullopt;
}

engine::Routine ZombieSpawn::Zombie_Spawn() {
    co_await engine::WaitUntil{[] { return night; }};
    while (night) {
        engine::Engine& e = engine();
        for (size_t i = 0; i < zomb.size(); ++i) {
            const std::optional<glm::vec3> at =
                map ? SpawnGround::Find(e.scene(), e.random(), *map, emty_gm, radius, rand_vc)
                    : std::nullopt;
            if (!at) {
                char line[96];
                std::snprintf(line, sizeof line,
                              "ZombieSpawn: no ground under (%.1f, %.1f) for zombie %zu; skipped",
                              rand_vc.x, rand_vc.z, i);
                engine::Log::Write(line);
                continue;
            }
            engine::GameObject* z = e.scene().Instantiate(zomb[i], *at);
            if (auto* ai = z->GetComponent<ZombieAI>()) {
                zai = ai->handle<ZombieAI>();
                ai->rand_mesto = static_cast<int>(i);
            }
        }
        night = false;
        co_await engine::WaitUntil{[] { return night; }};
    }
}
