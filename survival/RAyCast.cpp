#include "survival/RAyCast.h"

#include <cmath>

#include "character/MapRayIntersection.h"
#include "platform/core/MathUtil.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "world/Map.h"

void RAyCast::Start() {
    rand = engine().random().Range(0, 4);
    static constexpr float kAngles[] = {0.0f, 90.0f, -90.0f, 180.0f};
    random_angle = kAngles[rand];
    timve_go = kGroundSeconds;
    if (Map* m = gameObject().scene().FindObjectOfType<Map>(true)) map = m->handle<Map>();
}

std::optional<Vector3i> RAyCast::GetCursor(const Map& map, const Ray& ray, float reach,
                                           bool inside) {
    return MapRayIntersection::Cursor(map, ray, reach, inside);
}

std::optional<Vector3i> RAyCast::Probe() const {
    const Map* m = map.get();
    if (!m) return std::nullopt;
    const engine::GameObject* probe = empty ? empty.get() : &gameObject();
    Ray ray;
    ray.origin = probe->transform().position();
    ray.direction = glm::normalize(probe->transform().forward());
    return GetCursor(*m, ray, kReach, false);
}

void RAyCast::Update() {
    if (gameObject().destroyPending()) return;
    if (Probe()) timve_go -= engine().time().deltaTime;
    if (timve_go > 0.0f) return;
    // Should the ground have gone in the meantime, the drop waits for the next frame with ground.
    const std::optional<Vector3i> cell = Probe();
    if (!cell) return;
    const glm::vec3 at(float(cell->x), float(cell->y) - 0.5f, float(cell->z));
    if (pokemon)
        gameObject().scene().Instantiate(pokemon, at,
                                         engine::EulerToQuat({0.0f, random_angle, 0.0f}));
    gameObject().scene().Destroy(&gameObject());
}
