#include "platform/render/WorldResolution.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using engine::WorldResolution;
using Size = WorldResolution::Size;

TEST(WorldResolution, ScaleAndCapShrinkTheWorldKeepingItsShape) {
    struct Case {
        const char* what;
        Size screen;
        float scale;
        long cap;
        Size world;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"full size", {1280, 720}, 1.0f, 0, {1280, 720}},
        {"half on each side", {1280, 720}, 0.5f, 0, {640, 360}},
        {"under the cap: untouched", {844, 390}, 1.0f, 1280 * 720, {844, 390}},
        {"a phone at density 3, capped", {2532, 1170}, 1.0f, 1280 * 720, {1412, 653}},
        {"cap, then the scale", {2532, 1170}, 0.5f, 1280 * 720, {706, 326}},
        {"a scale below the least", {1000, 500}, 0.0f, 0, {250, 125}},
        {"a scale above one", {1000, 500}, 3.0f, 0, {1000, 500}},
        {"no number", {1000, 500}, nan, 0, {1000, 500}},
        {"never below a pixel", {2, 1}, 0.25f, 0, {1, 1}},
        {"no screen yet", {0, 0}, 1.0f, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        const Size got = WorldResolution::For(c.screen, c.scale, c.cap);
        EXPECT_EQ(got, c.world) << c.what << ": " << got.width << "x" << got.height;
        if (c.cap > 0) {
            EXPECT_LE(long(got.width) * got.height, c.cap * 1.005) << c.what;
        }
    }
}

}  // namespace
