#include "platform/scene/Light.h"

#include <algorithm>

#include "platform/scene/Transform.h"

namespace engine {

glm::vec3 Light::direction() const {
    return transform().forward();
}

float Light::Elevation() const {
    // The light travels downwards when the source is above the horizon.
    const float height = -direction().y;
    const float t = std::clamp((height + 0.05f) / 0.35f, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace engine
