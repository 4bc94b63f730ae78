#include "platform/render/Texture.h"

#include <gtest/gtest.h>

namespace {

TEST(Texture, SetPixelWritesInsideAndRefusesOutside) {
    engine::Texture t(2, 3);
    ASSERT_EQ(t.pixels().size(), 2u * 3u * 4u);
    EXPECT_TRUE(t.SetPixel(1, 2, 10, 20, 30, 40));
    const size_t i = (2 * 2 + 1) * 4;
    EXPECT_EQ(t.pixels()[i], 10);
    EXPECT_EQ(t.pixels()[i + 3], 40);
    for (auto [x, y] : {std::pair{-1, 0}, {2, 0}, {0, 3}, {0, -1}})
        EXPECT_FALSE(t.SetPixel(x, y, 1, 1, 1)) << x << "," << y;

    const auto v = t.version();
    t.Apply();
    EXPECT_GT(t.version(), v);
}

}  // namespace
