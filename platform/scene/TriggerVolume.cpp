#include "platform/scene/TriggerVolume.h"

#include <algorithm>

#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"

namespace engine {

TriggerVolume* TriggerVolume::AddSphere(GameObject& o, float r, glm::vec3 c) {
    auto* v = o.AddComponent<TriggerVolume>();
    v->shape = Shape::Sphere;
    v->radius = r;
    v->center = c;
    return v;
}

TriggerVolume* TriggerVolume::AddBox(GameObject& o, glm::vec3 s, glm::vec3 c) {
    auto* v = o.AddComponent<TriggerVolume>();
    v->shape = Shape::Box;
    v->size = s;
    v->center = c;
    return v;
}

void TriggerVolume::Awake() {
    engine().triggers().Register(this);
}
void TriggerVolume::OnDestroy() {
    engine().triggers().Unregister(this);
}

glm::vec3 TriggerVolume::worldCenter() const {
    return transform().position() + transform().rotation() * center;
}

namespace {
bool SphereBox(glm::vec3 c, float r, glm::vec3 boxCenter, glm::vec3 half) {
    const glm::vec3 nearest = glm::clamp(c, boxCenter - half, boxCenter + half);
    const glm::vec3 d = c - nearest;
    return glm::dot(d, d) <= r * r;
}
}  // namespace

bool TriggerVolume::Overlaps(const TriggerVolume& o) const {
    const glm::vec3 a = worldCenter(), b = o.worldCenter();
    if (shape == Shape::Sphere && o.shape == Shape::Sphere) {
        const glm::vec3 d = a - b;
        const float r = radius + o.radius;
        return glm::dot(d, d) <= r * r;
    }
    if (shape == Shape::Sphere) return SphereBox(a, radius, b, o.size * 0.5f);
    if (o.shape == Shape::Sphere) return SphereBox(b, o.radius, a, size * 0.5f);
    const glm::vec3 d = glm::abs(a - b), h = (size + o.size) * 0.5f;
    return d.x <= h.x && d.y <= h.y && d.z <= h.z;
}

}  // namespace engine
