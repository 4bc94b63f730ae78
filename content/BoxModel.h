#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Mesh;
}

// A mesh made of coloured boxes, for the project's own creature and item models: each box gets
// its six faces with flat normals and its colour in the vertex colours.
class BoxModel {
  public:
    BoxModel& Box(const glm::vec3& lo, const glm::vec3& hi, const glm::vec4& color);
    std::shared_ptr<engine::Mesh> Build() const;

  private:
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const glm::vec3& normal,
              const glm::vec4& color);

    std::vector<glm::vec3> vertices_, normals_;
    std::vector<glm::vec4> colors_;
    std::vector<int32_t> triangles_;
};
