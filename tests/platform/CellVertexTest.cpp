#include "platform/render/CellVertex.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::CellVertex;

// The corners of the box and the ninth bit: each axis reaches 511 sixteenths, 15.5 is 256.
TEST(CellVertex, PacksTheEndsOfTheBoxWithTheirNinthBits) {
    const auto low = CellVertex::Pack({-0.5f, -0.5f, -0.5f}, {1, 0, 0}, {0, 0});
    ASSERT_TRUE(low);
    EXPECT_EQ(low->cell[0] | low->cell[1] | low->cell[2], 0);
    EXPECT_EQ(low->cell[3], CellVertex::kMarker);

    const auto high = CellVertex::Pack({31.4375f, 15.5f, 0.0625f}, {0, 0, -1}, {1, 0.5f});
    ASSERT_TRUE(high);
    EXPECT_EQ(high->cell[0], 255);
    EXPECT_EQ(high->cell[1], 0);
    EXPECT_EQ(high->cell[2], 9);
    EXPECT_EQ(high->cell[3], CellVertex::kMarker | 0b011 | 5 << 3);
    EXPECT_EQ(high->uv, 0x38003C00u) << "u = 1 and v = 0.5 as half floats";
}

// Whatever the form cannot give back exactly goes up in the float form instead.
TEST(CellVertex, RefusesWhatItCannotGiveBackExactly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        glm::vec3 position, normal;
        const char* what;
    } cases[] = {
        {{-0.5625f, 0, 0}, {0, 1, 0}, "below the box"},
        {{0, 31.5f, 0}, {0, 1, 0}, "above the box"},
        {{0, 0, 0.03f}, {0, 1, 0}, "off the grid"},
        {{1e-9f, 0, 0}, {0, 1, 0}, "off the grid by less than the sum's rounding"},
        {{nan, 0, 0}, {0, 1, 0}, "not a number"},
        {{0, -inf, 0}, {0, 1, 0}, "infinite"},
        {{0, 0, 0}, {0.6f, 0.8f, 0}, "a slanted normal"},
        {{0, 0, 0}, {0, 0, 0}, "no normal"},
        {{0, 0, 0}, {0, 2, 0}, "a normal of length 2"},
        {{0, 0, 0}, {0, nan, 0}, "a normal that is not a number"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(CellVertex::Pack(c.position, c.normal, {0, 0})) << c.what;
}

}  // namespace
