#include "platform/render/FaceGroups.h"

#include <limits>

namespace engine {
namespace {

// The group of the triangle (a, b, c) and its plane coordinate on that axis.
FaceGroups::Group GroupOf(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                          float& plane) {
    // In the left-handed world a triangle is clockwise seen from where this cross product points.
    const glm::vec3 n = glm::cross(b - a, c - a);
    const bool x = n.x != 0, y = n.y != 0, z = n.z != 0;
    if (x && !y && !z) {
        plane = a.x;
        return n.x > 0 ? FaceGroups::kPlusX : FaceGroups::kMinusX;
    }
    if (y && !x && !z) {
        plane = a.y;
        return n.y > 0 ? FaceGroups::kPlusY : FaceGroups::kMinusY;
    }
    if (z && !x && !y) {
        plane = a.z;
        return n.z > 0 ? FaceGroups::kPlusZ : FaceGroups::kMinusZ;
    }
    return FaceGroups::kOther;
}

}  // namespace

FaceGroups::Layout FaceGroups::Sort(std::vector<int32_t>& triangles,
                                    std::span<const glm::vec3> vertices) {
    Layout layout;
    for (int g = 0; g < kGroupCount; ++g)
        layout.plane[size_t(g)] =
            g < kOther ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    const size_t n = triangles.size() / 3;
    std::vector<uint8_t> groups(n);
    for (size_t t = 0; t < n; ++t) {
        const int32_t* i = &triangles[t * 3];
        Group g = kOther;
        float plane = 0;
        if (i[0] >= 0 && i[1] >= 0 && i[2] >= 0 && size_t(i[0]) < vertices.size() &&
            size_t(i[1]) < vertices.size() && size_t(i[2]) < vertices.size())
            g = GroupOf(vertices[size_t(i[0])], vertices[size_t(i[1])], vertices[size_t(i[2])],
                        plane);
        groups[t] = uint8_t(g);
        layout.count[size_t(g)] += 3;
        float& p = layout.plane[size_t(g)];
        if (g < kOther) p = std::min(p, plane);
        if (g > kOther) p = std::max(p, plane);
    }
    int at = 0;
    std::array<int, kGroupCount> next{};
    for (int g = 0; g < kGroupCount; ++g) {
        layout.first[size_t(g)] = at;
        next[size_t(g)] = at;
        at += layout.count[size_t(g)];
    }
    std::vector<int32_t> sorted(triangles.size());
    for (size_t t = 0; t < n; ++t) {
        int& to = next[groups[t]];
        for (int k = 0; k < 3; ++k) sorted[size_t(to++)] = triangles[t * 3 + size_t(k)];
    }
    // A trailing partial triangle (never drawn) stays at the end.
    for (size_t k = n * 3; k < triangles.size(); ++k) sorted[k] = triangles[k];
    triangles.swap(sorted);
    return layout;
}

int FaceGroups::Visible(const Layout& layout, const glm::vec3& eye, std::array<Range, 3>& out) {
    // A triangle facing +axis on the plane p is seen from its front only from above p; whatever
    // is seen from its back is culled anyway.
    const auto seen = [&](int g) {
        switch (g) {
            case kPlusX:
                return eye.x > layout.plane[size_t(g)];
            case kPlusY:
                return eye.y > layout.plane[size_t(g)];
            case kPlusZ:
                return eye.z > layout.plane[size_t(g)];
            case kMinusZ:
                return eye.z < layout.plane[size_t(g)];
            case kMinusY:
                return eye.y < layout.plane[size_t(g)];
            case kMinusX:
                return eye.x < layout.plane[size_t(g)];
            default:
                return true;
        }
    };
    int ranges = 0;
    bool open = false;
    for (int g = 0; g < kGroupCount; ++g) {
        const int count = layout.count[size_t(g)];
        if (count == 0) continue;  // an empty group joins its neighbours
        if (!seen(g)) {
            open = false;
            continue;
        }
        if (open) {
            out[size_t(ranges - 1)].count += count;
        } else if (ranges == int(out.size())) {
            // Cannot happen with the groups in this order; drawing the groups between as well
            // would still be right, only slower.
            Range& last = out[size_t(ranges - 1)];
            last.count = layout.first[size_t(g)] + count - last.first;
            open = true;
        } else {
            out[size_t(ranges++)] = Range{layout.first[size_t(g)], count};
            open = true;
        }
    }
    return ranges;
}

}  // namespace engine
