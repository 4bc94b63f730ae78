#include "platform/render/Twilight.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Engine.h"
#include "platform/scene/Light.h"

namespace engine {

glm::vec3 Twilight::Light(float sunHeight) {
    // Strongest with the sun on the horizon, gone 45 degrees below it (the day's dusk is long:
    // sunset to night takes three hours of a day of a minute) and once the sun's own light has
    // taken over above it.
    const float below = std::clamp(1.0f + sunHeight / 0.7f, 0.0f, 1.0f);
    const float above = std::clamp(1.0f - sunHeight / 0.3f, 0.0f, 1.0f);
    const float w = std::min(below, above);
    return glm::vec3(0.42f, 0.34f, 0.32f) * (w * w * (3.0f - 2.0f * w));
}

glm::vec3 Twilight::Light(const Scene& scene) {
    float power = 0.0f, height = -1.0f;
    for (engine::Light* l : scene.FindObjectsOfType<engine::Light>()) {
        if (!l->enabled() || l->type != engine::Light::Type::Directional) continue;
        const float p = l->intensity * std::max({l->color.r, l->color.g, l->color.b});
        if (p > power) power = p, height = -l->direction().y;
    }
    return power > 0.0f ? Light(height) * std::min(power, 1.0f) : glm::vec3(0.0f);
}

}  // namespace engine
