#include <gtest/gtest.h>

#include "platform/core/FrameStats.h"

namespace {

// Every frame's time used to be kept: a menu left running for hours doubled the game's memory.
TEST(FrameStats, ALongRunKeepsAFixedWindowAndExactTotals) {
    engine::FrameStats stats;
    EXPECT_EQ(stats.Median(), 0.0);
    EXPECT_EQ(stats.Max(), 0.0);
    for (double v : {3.0, 1.0, 2.0, 10.0}) stats.Add(v);
    EXPECT_EQ(stats.Median(), 2.5);
    EXPECT_EQ(stats.Max(), 10.0);

    const size_t n = 1'000'000;
    for (size_t i = 0; i < n; ++i) stats.Add(i == 500 ? 50.0 : 1.0);
    EXPECT_EQ(stats.count(), n + 4);
    EXPECT_EQ(stats.retained(), engine::FrameStats::kWindow);
    EXPECT_EQ(stats.Max(), 50.0);  // long out of the window, still the run's maximum
    EXPECT_DOUBLE_EQ(stats.Total(), 16.0 + 49.0 + static_cast<double>(n));
    EXPECT_EQ(stats.Median(), 1.0);
}

}  // namespace
