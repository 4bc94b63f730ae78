#include "weather/ParticleDaylight.h"

#include <algorithm>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Light.h"

void ParticleDaylight::Awake() {
    if (auto* ps = gameObject().GetComponent<engine::ParticleSystem>()) color = ps->startColor;
}

float ParticleDaylight::Daylight(const engine::Component& any) {
    float light = 0.0f;
    for (const engine::Light* l : any.engine().scene().FindObjectsOfType<engine::Light>())
        if (l->enabled() && l->type == engine::Light::Type::Directional)
            light += l->intensity * std::max({l->color.r, l->color.g, l->color.b}) * l->Elevation();
    return std::clamp(light, 0.0f, 1.0f);
}

void ParticleDaylight::LateUpdate() {
    auto* ps = gameObject().GetComponent<engine::ParticleSystem>();
    if (!ps) return;
    const float k = nightShare + (1.0f - nightShare) * Daylight(*this);
    ps->startColor = glm::vec4(glm::vec3(color) * k, color.a);
}
