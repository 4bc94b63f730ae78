#include "creatures/SpigSpawn.h"

#include <string>

#include "creatures/SpawnGround.h"
#include "generation/WorldGenerator.h"
#include "platform/runtime/Engine.h"
#include "platform/core/Log.h"
#include "world/Map.h"

void SpigSpawn::Start() {
    radius = kRadius;
    if (Map* m = engine().scene().FindObjectOfType<Map>()) map = m->handle<Map>();
    StartRoutine(PigSpawn());
}

std::optional<Vector3i> SpigSpawn::GetCursor(bool inside, const engine::Transform& empty) const {
    const Map* m = map.get();
    return m ? SpawnGround::GetCursor(*m, inside, empty) : std::nullopt;
}

engine::Routine SpigSpawn::PigSpawn() {
    co_await engine::WaitForSeconds{kFirstWait};
    co_await engine::WaitUntil{[] { return WorldGenerator::load_end; }};
    for (;;) {
        engine::Engine& e = engine();
        for (size_t i = 0; i < weap.size() && map; ++i) {
            std::optional<glm::vec3> at;
            for (int n = 0; n < kAttempts && !at; ++n)
                at = SpawnGround::Find(e.scene(), e.random(), *map, emty_gm, radius, rand_vc);
            if (!at) {
                engine::Log::Write("SpigSpawn: no ground under " + std::to_string(kAttempts) +
                                   " points for pig " + std::to_string(i) + "; skipped");
                continue;
            }
            e.scene().Instantiate(weap[i], *at);
        }
        co_await engine::WaitForSeconds{kBatchWait};
    }
}
