#include "platform/render/FaceGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using engine::FaceGroups;

const glm::vec3 kNormals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

// Unit cubes with their six faces clockwise seen from outside (as the block world builds them),
// then one slanted triangle that faces no axis.
struct Fixture {
    std::vector<glm::vec3> vertices;
    std::vector<int32_t> triangles;

    explicit Fixture(std::initializer_list<glm::vec3> cubes) {
        for (const glm::vec3& at : cubes)
            for (const glm::vec3& normal : kNormals) {
                const glm::vec3 up =
                    std::abs(normal.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
                const glm::vec3 right = glm::cross(up, -normal);
                const glm::vec3 c = at + normal * 0.5f;
                const int base = int(vertices.size());
                for (glm::vec3 corner :
                     {c - right * 0.5f + up * 0.5f, c + right * 0.5f + up * 0.5f,
                      c + right * 0.5f - up * 0.5f, c - right * 0.5f - up * 0.5f})
                    vertices.push_back(corner);
                for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + i);
            }
        const int base = int(vertices.size());
        vertices.insert(vertices.end(), {{0, 0, 0}, {1, 1, 0}, {1, 0, 1}});
        triangles.insert(triangles.end(), {base, base + 1, base + 2});
    }
    // Seen from its front, which is where GL's culling of the world's winding keeps it.
    bool FrontFacing(const int32_t* t, const glm::vec3& eye) const {
        const glm::vec3 &a = vertices[t[0]], &b = vertices[t[1]], &c = vertices[t[2]];
        return glm::dot(glm::cross(b - a, c - a), eye - a) > 0;
    }
};

TEST(FaceGroups, SortKeepsEveryTriangleAndPutsEachInTheGroupOfItsFacing) {
    Fixture f{{0, 0, 0}, {3, -1, 2}};
    const std::vector<int32_t> before = f.triangles;
    std::vector<int32_t> sorted = before;
    const FaceGroups::Layout layout = FaceGroups::Sort(sorted, f.vertices);

    auto triples = [](const std::vector<int32_t>& list) {
        std::vector<std::array<int32_t, 3>> t;
        for (size_t i = 0; i + 2 < list.size(); i += 3)
            t.push_back({list[i], list[i + 1], list[i + 2]});
        return t;
    };
    auto a = triples(before), b = triples(sorted);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);

    // Group, expected direction (none for the slanted one) and plane nearest to being seen.
    const struct {
        FaceGroups::Group group;
        glm::vec3 normal;
        float plane;
    } cases[] = {{FaceGroups::kPlusX, {1, 0, 0}, 0.5f},  {FaceGroups::kMinusX, {-1, 0, 0}, 2.5f},
                 {FaceGroups::kPlusY, {0, 1, 0}, -0.5f}, {FaceGroups::kMinusY, {0, -1, 0}, -0.5f},
                 {FaceGroups::kPlusZ, {0, 0, 1}, 0.5f},  {FaceGroups::kMinusZ, {0, 0, -1}, 1.5f},
                 {FaceGroups::kOther, {0, 0, 0}, 0.0f}};
    int total = 0;
    for (const auto& c : cases) {
        const int first = layout.first[c.group], count = layout.count[c.group];
        EXPECT_EQ(count, c.group == FaceGroups::kOther ? 3 : 12) << c.group;
        total += count;
        for (int i = first; i < first + count; i += 3) {
            const glm::vec3 &p = f.vertices[sorted[i]], &q = f.vertices[sorted[i + 1]],
                            &r = f.vertices[sorted[i + 2]];
            const glm::vec3 n = glm::cross(q - p, r - p);
            if (c.group == FaceGroups::kOther) {
                EXPECT_GE(int(n.x != 0) + int(n.y != 0) + int(n.z != 0), 2);
            } else {
                EXPECT_GT(glm::dot(glm::normalize(n), c.normal), 0.99f) << c.group;
            }
        }
        if (c.group != FaceGroups::kOther) {
            EXPECT_FLOAT_EQ(layout.plane[c.group], c.plane) << c.group;
        }
    }
    EXPECT_EQ(total, int(sorted.size()));
    // Inside a group the triangles keep their order: the first cube's +x face comes first.
    EXPECT_EQ(sorted[layout.first[FaceGroups::kPlusX]], before[0]);
}

// The ranges drawn must hold every triangle the eye sees from its front, wherever the eye is
// (outside, between the cubes, inside one, on a face's plane); from outside the box about half
// of the faces are left out.
TEST(FaceGroups, VisibleRangesHoldEveryTriangleTheEyeSeesFromItsFront) {
    Fixture f{{0, 0, 0}, {2, 0, 0}, {0, 3, 1}};
    const FaceGroups::Layout layout = FaceGroups::Sort(f.triangles, f.vertices);
    for (float x = -3; x <= 5; x += 0.5f)
        for (float y = -3; y <= 6; y += 0.75f)
            for (float z = -3; z <= 4; z += 0.5f) {
                const glm::vec3 eye(x, y, z);
                std::array<FaceGroups::Range, 3> ranges;
                const int n = FaceGroups::Visible(layout, eye, ranges);
                ASSERT_LE(n, 3);
                std::vector<bool> drawn(f.triangles.size() / 3, false);
                for (int r = 0; r < n; ++r)
                    for (int i = ranges[r].first; i < ranges[r].first + ranges[r].count; i += 3)
                        drawn[size_t(i / 3)] = true;
                for (size_t t = 0; t < drawn.size(); ++t)
                    if (f.FrontFacing(&f.triangles[t * 3], eye)) {
                        ASSERT_TRUE(drawn[t])
                            << "triangle " << t << " seen from " << x << " " << y << " " << z;
                    }
            }
    std::array<FaceGroups::Range, 3> ranges;
    ASSERT_EQ(FaceGroups::Visible(layout, {10, 10, 10}, ranges), 1);
    EXPECT_EQ(ranges[0].count, 3 * 3 * 6 + 3);  // three faces of three cubes, and the slanted one
}

TEST(FaceGroups, NothingIsDrawnWhenEveryFaceTurnsAway) {
    // Two squares facing +x at x = 1 and x = 4, seen from x = 1 (edge-on) and from below it.
    std::vector<glm::vec3> v;
    std::vector<int32_t> t;
    for (float x : {1.0f, 4.0f}) {
        const int base = int(v.size());
        v.insert(v.end(), {{x, 1, 0}, {x, 1, 1}, {x, 0, 1}, {x, 0, 0}});
        t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    ASSERT_GT(glm::cross(v[1] - v[0], v[2] - v[0]).x, 0);
    const FaceGroups::Layout layout = FaceGroups::Sort(t, v);
    std::array<FaceGroups::Range, 3> ranges;
    EXPECT_EQ(FaceGroups::Visible(layout, {1, 0.5f, 0.5f}, ranges), 0);
    EXPECT_EQ(FaceGroups::Visible(layout, {-2, 0.5f, 0.5f}, ranges), 0);
    ASSERT_EQ(FaceGroups::Visible(layout, {2, 0.5f, 0.5f}, ranges), 1);
    EXPECT_EQ(ranges[0].count, 12);
}

}  // namespace
