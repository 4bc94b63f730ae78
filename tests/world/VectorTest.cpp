#include <gtest/gtest.h>

#include <climits>
#include <unordered_set>

#include "tests/support/RecordingWorld.h"
#include "world/Vector2i.h"
#include "world/Vector3i.h"

TEST(Vector3i, ConstantsAndNeighbourOrder) {
    EXPECT_EQ(Vector3i::zero, Vector3i(0, 0, 0));
    EXPECT_EQ(Vector3i::one, Vector3i(1, 1, 1));
    EXPECT_EQ(Vector3i::forward, Vector3i(0, 0, 1));
    EXPECT_EQ(Vector3i::back, Vector3i(0, 0, -1));
    EXPECT_EQ(Vector3i::up, Vector3i(0, 1, 0));
    EXPECT_EQ(Vector3i::down, Vector3i(0, -1, 0));
    EXPECT_EQ(Vector3i::left, Vector3i(-1, 0, 0));
    EXPECT_EQ(Vector3i::right, Vector3i(1, 0, 0));
    const std::array<Vector3i, 6> order{Vector3i(-1, 0, 0), Vector3i(1, 0, 0),  Vector3i(0, 0, -1),
                                        Vector3i(0, 0, 1),  Vector3i(0, -1, 0), Vector3i(0, 1, 0)};
    EXPECT_EQ(Vector3i::directions, order);
    EXPECT_EQ(Vector3i(4, 5), Vector3i(4, 5, 0));
}

TEST(Vector3i, Arithmetic) {
    EXPECT_EQ(Vector3i(1, 2, 3) + Vector3i(-4, 5, 6), Vector3i(-3, 7, 9));
    EXPECT_EQ(Vector3i(1, 2, 3) - Vector3i(-4, 5, 6), Vector3i(5, -3, -3));
    EXPECT_EQ(Vector3i(INT_MAX, 0, 0) + Vector3i::right,
              Vector3i(INT_MIN, 0, 0));  // wraps on 32 bits
    EXPECT_EQ(Vector3i::Min({1, -5, 3}, {2, 4, -6}), Vector3i(1, -5, -6));
    EXPECT_EQ(Vector3i::Max({1, -5, 3}, {2, 4, -6}), Vector3i(2, 4, 3));
    EXPECT_EQ(Vector3i::DistanceSquared({1, 2, 3}, {4, 6, 3}), 25);
    EXPECT_EQ(Vector3i(1, 2, 3).DistanceSquared({4, 6, 3}), 25);
    EXPECT_TRUE(Vector3i(1, 2, 3) != Vector3i(1, 2, 4));
    EXPECT_TRUE(Vector3i(1, 2, 3).Equals(Vector3i(1, 2, 3)));
    EXPECT_EQ(static_cast<glm::vec3>(Vector3i(1, -2, 3)), glm::vec3(1.0f, -2.0f, 3.0f));
}

TEST(Vector3i, HashAndText) {
    EXPECT_EQ(Vector3i(1, 2, 3).GetHashCode(), 1 ^ (2 << 2) ^ (3 >> 2));
    EXPECT_EQ(Vector3i(0, -1, -8).GetHashCode(), 0 ^ -4 ^ -2);
    EXPECT_EQ(Vector3i(0, 0, 0).ToString(), "Vector3i(0 0 0)");
    EXPECT_EQ(Vector3i(1, -2, 3).ToString(), "Vector3i(1 -2 3)");
    std::unordered_set<Vector3i> set{{1, 2, 3}, {1, 2, 3}, {3, 2, 1}};
    EXPECT_EQ(set.size(), 2u);
}

TEST(Vector2i, OperationsAndText) {
    EXPECT_EQ(Vector2i::up, Vector2i(0, 1));
    EXPECT_EQ(Vector2i::down, Vector2i(0, -1));
    EXPECT_EQ(Vector2i::left, Vector2i(-1, 0));
    EXPECT_EQ(Vector2i::right, Vector2i(1, 0));
    EXPECT_EQ(Vector2i::one + Vector2i(2, -3), Vector2i(3, -2));
    EXPECT_EQ(Vector2i(5, 5) - Vector2i::one, Vector2i(4, 4));
    EXPECT_EQ(Vector2i::Min({1, 9}, {2, -9}), Vector2i(1, -9));
    EXPECT_EQ(Vector2i::Max({1, 9}, {2, -9}), Vector2i(2, 9));
    EXPECT_EQ(Vector2i(3, 5).GetHashCode(), 3 ^ (5 << 2));
    EXPECT_EQ(Vector2i(1, -2).ToString(), "Vector2i(1 -2)");
}
