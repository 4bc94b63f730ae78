#pragma once

#include <string>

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
    void Draw(const Scene& scene, const glm::mat4& view, const glm::mat4& proj,
              const glm::vec3& skyLight);

    // How the sky looks for a given light of the day (the summed directional light).
    static Colors ComputeColors(const glm::vec3& skyLight);
    // 0 at night, 1 in full daylight.
    static float Brightness(const glm::vec3& skyLight);

  private:
    Shader shader_;
    unsigned vao_ = 0;
};

}  // namespace engine
