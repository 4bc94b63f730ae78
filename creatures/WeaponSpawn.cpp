#include "creatures/WeaponSpawn.h"

#include "creatures/SpawnGround.h"
#include "generation/WorldGenerator.h"
#include "platform/runtime/Engine.h"
#include "world/Map.h"

void WeaponSpawn::Start() {
    radius = kRadius;
    if (Map* m = engine().scene().FindObjectOfType<Map>()) map = m->handle<Map>();
    StartRoutine(WeaponSpaun());
}

std::optional<Vector3i> WeaponSpawn::GetCursor(bool inside, const engine::Transform& empty) const {
    const Map* m = map.get();
    return m ? SpawnGround::GetCursor(*m, inside, empty) : std::nullopt;
}

engine::Routine WeaponSpawn::WeaponSpaun() {
    co_await engine::WaitForSeconds{kFirstWait};
    co_await engine::WaitUntil{[] { return WorldGenerator::load_end; }};
    engine::Engine& e = engine();
    if (const Map* m = map.get())
        SpawnGround::PlaceAll(e.scene(), e.random(), *m, weap, emty_gm, radius, rand_vc, kAttempts,
                              "WeaponSpawn", "pick-up");
    e.scene().Destroy(&gameObject());
}
