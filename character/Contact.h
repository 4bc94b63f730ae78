#pragma once

#include <glm/glm.hpp>

// A pair of points between a block and a character: `a` on the block's surface, `b` on the
// character. Moving the character by `delta` separates the two.
class Contact {
  public:
    Contact(const glm::vec3& a_, const glm::vec3& b_) : a(a_), b(b_) {}

    glm::vec3 delta() const { return a - b; }
    float sqrDistance() const {
        const glm::vec3 d = a - b;
        return glm::dot(d, d);
    }

    glm::vec3 a;
    glm::vec3 b;
};
