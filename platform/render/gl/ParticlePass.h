#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/gl/Shader.h"

namespace engine {

class Scene;

// Draws the living particles of every active particle system as round points, blended.
class ParticlePass {
  public:
    ParticlePass() = default;
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    bool Init(std::string& error);
    void Draw(const Scene& scene, const glm::mat4& view, const glm::mat4& proj, int viewportHeight,
              float fovDegrees);

  private:
    struct Vertex {
        glm::vec3 position;
        glm::vec4 color;
        float size;
    };
    Shader shader_;
    unsigned vao_ = 0, buffer_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Vertex> streaks_;  // two ends per streak
};

}  // namespace engine
