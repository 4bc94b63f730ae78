#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/gl/Shader.h"

namespace engine {

class Camera;
class Scene;

// The sky behind everything, drawn where nothing else is: a gradient from the scene's sky material
// with sun and moon discs where their lights come from, darkened as the light of the day fades.
class SkyPass {
  public:
    struct Colors {
        glm::vec3 top, horizon, ground;
    };

    bool Init(std::string& error);
    // Draws the sky where it may show: in every direction, or with `lowest` from -1 up only in
    // those at most that far below the horizon (the y of a unit direction), where something
    // else is sure to cover the rest. The part of the screen below is not rasterised at all.
    void Draw(const Scene& scene, const glm::mat4& view, const glm::mat4& proj,
              const glm::vec3& skyLight, float lowest = -1.0f);

    // The corners of the screen (normalised device coordinates) whose view ray, through the
    // inverse of the rotation-only view-projection, can point no lower than `lowest`: the
    // screen's rectangle cut by a line, in fan order; none when the whole screen looks lower.
    static std::vector<glm::vec2> OpenCorners(const glm::mat4& inverseViewProj, float lowest);

    // How the sky looks for a given light of the day (the summed directional light).
    static Colors ComputeColors(const glm::vec3& skyLight);
    // 0 at night, 1 in full daylight.
    static float Brightness(const glm::vec3& skyLight);

  private:
    Shader shader_;
    unsigned vao_ = 0;
};

}  // namespace engine
