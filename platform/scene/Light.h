#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {

// A light of the scene. A directional light (sun, moon, a lightning flash seen from afar) shines
// along its object's forward direction from infinitely far away; a point light shines from its
// object's position and fades to nothing at `range`.
//
// Directional lights light the sunlit part of the world according to how high they stand: a
// light pointing upwards (below the horizon) gives none. A directional light with a sky disc is
// also drawn in the sky, opposite to where it shines.
class Light : public Component {
  public:
    enum class Type { Directional, Point };

    Type type = Type::Directional;
    float intensity = 1.0f;
    glm::vec4 color{1.0f};
    float range = 10.0f;
    // Angular radius of the disc drawn in the sky, in degrees; 0 draws none.
    float skyDiscSize = 0.0f;

    // The direction the light travels (its object's forward).
    glm::vec3 direction() const;
    // How strongly a directional light reaches the ground: 0 at and below the horizon, 1 when
    // it stands high, with a short twilight in between so the change is gradual.
    float Elevation() const;
};

}  // namespace engine
