#include "creatures/SpawnGround.h"

#include <cmath>

#include "character/MapRayIntersection.h"
#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "world/Map.h"

namespace {}  // namespace

std::optional<Vector3i> SpawnGround::GetCursor(const Map& map, bool inside,
                                               const engine::Transform& empty) {
    Ray ray;
    ray.origin = empty.position();
    ray.direction = glm::normalize(empty.forward());
    return MapRayIntersection::Cursor(map, ray, kReach, inside);
}

glm::vec3 SpawnGround::ProbePoint(engine::Random& random, float radius) {
    const float a = random.Range(0.0f, 360.0f);
    const float b = random.Range(0.0f, 360.0f);
    return {radius * std::sin(a), kProbeHeight, radius * std::cos(b)};
}

std::optional<glm::vec3> SpawnGround::Find(engine::Scene& scene, engine::Random& random,
                                           const Map& map, const engine::Prefab& probe,
                                           float radius, glm::vec3& rand_vc) {
    rand_vc = ProbePoint(random, radius);
    // Turned a quarter about x, the probe's forward points straight down.
    const glm::quat down = engine::EulerToQuat(glm::vec3(90.0f, 0.0f, 0.0f));
    engine::GameObject* p = probe ? scene.Instantiate(probe, rand_vc, down) : nullptr;
    if (!p) {
        p = scene.Create("Probe");
        p->transform().SetPosition(rand_vc);
        p->transform().SetRotation(down);
    }
    const std::optional<Vector3i> cell = GetCursor(map, false, p->transform());
    scene.Destroy(p);
    if (!cell) return std::nullopt;
    return glm::vec3(float(cell->x), float(cell->y) - 0.5f, float(cell->z));
}

void SpawnGround::PlaceAll(engine::Scene& scene, engine::Random& random, const Map& map,
                           const std::vector<engine::Prefab>& templates,
                           const engine::Prefab& probe, float radius, glm::vec3& rand_vc,
                           int attempts, const std::string& owner, const std::string& what) {
    for (size_t i = 0; i < templates.size(); ++i) {
        std::optional<glm::vec3> at;
        for (int n = 0; n < attempts && !at; ++n)
            at = Find(scene, random, map, probe, radius, rand_vc);
        if (!at) {
            engine::Log::Write(owner + ": no ground under " + std::to_string(attempts) +
                               " points for " + what + " " + std::to_string(i) + "; skipped");
            continue;
        }
        scene.Instantiate(templates[i], *at);
    }
}
