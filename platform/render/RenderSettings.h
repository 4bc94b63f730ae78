#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace engine {

class Material;

// Scene-wide look: exponential fog, the ambient light and the sky material. The sky material's
// shader "Skybox/Procedural" reads the colours "_SkyTint" and "_GroundColor"; any other sky
// shader tints a day-sky gradient with "_Tint". Values persist across scene loads, so every scene
// sets what it needs.
class RenderSettings {
  public:
    static inline bool fog = true;
    // Fraction of light kept over distance d is exp(-density * d).
    static inline float fogDensity = 0.01f;
    static inline glm::vec4 fogColor{0.75f, 0.85f, 0.95f, 1.0f};
    // When above 0, fog also thickens from half this distance to full at it, so that whatever
    // lies beyond is never seen; 0 leaves the exponential fog alone.
    static inline float fogEnd = 0.0f;
    // Light that reaches every surface, night or day.
    static inline glm::vec4 ambientLight{0.06f, 0.06f, 0.08f, 1.0f};
    static inline std::shared_ptr<Material> skybox;

    // Back to the defaults above, with no sky material.
    static void Reset();
};

}  // namespace engine
