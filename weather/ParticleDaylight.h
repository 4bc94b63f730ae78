#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

// Particles are drawn without lighting; this dims the particle system on its object with the
// light of the day, so rain and snow do not glow in the dark. `color` is the full-daylight
// colour; at night the particles keep `nightShare` of it.
class ParticleDaylight : public engine::Component {
  public:
    glm::vec4 color{1.0f};
    float nightShare = 0.2f;

    void Awake() override;
    void LateUpdate() override;
    // 0 with no sun above the horizon, 1 in full daylight.
    static float Daylight(const engine::Component& any);
};
