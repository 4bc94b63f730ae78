#pragma once

#include <glm/glm.hpp>

namespace engine {

// The six planes of a view-projection matrix, for discarding what the camera cannot see.
struct Frustum {
    glm::vec4 planes[6];

    explicit Frustum(const glm::mat4& viewProj) {
        const glm::mat4 m = glm::transpose(viewProj);
        planes[0] = m[3] + m[0];
        planes[1] = m[3] - m[0];
        planes[2] = m[3] + m[1];
        planes[3] = m[3] - m[1];
        planes[4] = m[3] + m[2];
        planes[5] = m[3] - m[2];
    }

    // False only when the box lies wholly outside one plane.
    bool Intersects(const glm::vec3& lo, const glm::vec3& hi) const {
        for (const glm::vec4& p : planes) {
            const glm::vec3 far(p.x >= 0 ? hi.x : lo.x, p.y >= 0 ? hi.y : lo.y,
                                p.z >= 0 ? hi.z : lo.z);
            if (glm::dot(glm::vec3(p), far) + p.w < 0) return false;
        }
        return true;
    }
};

}  // namespace engine
