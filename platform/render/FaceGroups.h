#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// The triangles of a triangle list grouped by the axis direction they face, so that a drawer
// that culls back faces can leave out, as a whole, a group that faces away from the eye: a
// block-world mesh seen from outside its box turns about half of its faces away. Only an
// axis-aligned triangle joins a direction group; any other is drawn whatever the eye.
class FaceGroups {
  public:
    // Ordered so that the groups seen from any eye come in at most three runs.
    enum Group { kPlusX, kPlusY, kPlusZ, kOther, kMinusZ, kMinusY, kMinusX, kGroupCount };

    struct Layout {
        // Index ranges (in indices, from the start of the list) of the groups, in Group order.
        std::array<int, kGroupCount> first{}, count{};
        // For each direction group, its plane coordinate nearest to being seen: the lowest for a
        // group facing +axis (visible from above it only), the highest for one facing -axis.
        std::array<float, kGroupCount> plane{};
    };
    struct Range {
        int first = 0, count = 0;
    };

    // Reorders `triangles` (three vertex indices each) group by group, keeping the order inside
    // each group, and returns where the groups are. The front of a triangle is the side from
    // which it is seen clockwise (in the left-handed world frame).
    static Layout Sort(std::vector<int32_t>& triangles, std::span<const glm::vec3> vertices);

    // The index ranges with every group that may face `eye` (in the mesh's own space), in order,
    // neighbours merged; returns how many of `out` it filled.
    static int Visible(const Layout& layout, const glm::vec3& eye, std::array<Range, 3>& out);
};

}  // namespace engine
