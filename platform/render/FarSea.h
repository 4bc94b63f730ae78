#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace engine {

class Mesh;

// An ocean that goes on past the built world: a flat plane at `level` to the horizon, drawn
// behind everything else in the scene (the world drawn later covers it), lit and fogged like the
// world's water. While it is on, opaque surfaces below `level` seen from above it take on the
// colour of deep water with their depth, the sky below the horizon takes the colour the sea fades
// into, and the plane is left out while the camera is under water. Values persist across scene
// loads, so every scene sets what it needs.
class FarSea {
  public:
    static inline bool enabled = false;
    // Height of the water surface.
    static inline float level = 0.0f;
    // The water surface's own colour and opacity (straight down), before light.
    static inline glm::vec4 surfaceColor{0.14f, 0.42f, 0.62f, 0.6f};
    // What deep water shows of whatever lies far below its surface, before light.
    static inline glm::vec3 deepColor{0.03f, 0.17f, 0.27f};
    // Fraction of a floor's own colour left per unit of depth below the surface.
    static inline float clarity = 0.82f;
    // Half the side of the plane; far beyond any fog.
    static constexpr float kExtent = 20000.0f;

    static void Reset();
    // The plane's mesh: one quad of side 2 around the origin, facing up, fully sunlit.
    static std::shared_ptr<Mesh> PlaneMesh();
    // The colour it shows straight down with full light: the surface over deep water.
    static glm::vec3 TopColor();
};

}  // namespace engine
