#include <gtest/gtest.h>

#include <algorithm>

#include "options/UiScaleFit.h"

namespace {

TEST(UiScaleFit, ComesDownToTheLargestScaleThatFitsButNeverBelowOne) {
    const auto upTo = [](float largest) { return [largest](float s) { return s <= largest; }; };
    struct Case {
        float wanted, largest, expected;
    };
    for (const Case c : {Case{2, 9, 2}, Case{2, 1.5f, 1.5f}, Case{1.7f, 1.2f, 1.2f},
                         Case{2, 0.7f, 1}, Case{1, 0, 1}, Case{0.5f, 0, 0.5f}}) {
        SCOPED_TRACE(c.wanted);
        EXPECT_NEAR(UiScaleFit::Of(c.wanted, upTo(c.largest)), c.expected, 1e-3f);
        EXPECT_LE(UiScaleFit::Of(c.wanted, upTo(c.largest)), std::max(c.largest, 1.0f));
    }
    // The designed scale is exact, and never asks whether it fits.
    EXPECT_EQ(UiScaleFit::Of(1,
                             [](float) {
                                 ADD_FAILURE();
                                 return false;
                             }),
              1.0f);
}

}  // namespace
