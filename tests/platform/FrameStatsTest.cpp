#include <gtest/gtest.h>

#include <string>

#include "platform/core/FrameStats.h"
#include "platform/core/Log.h"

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

// A two-hour soak grew by megabytes in what it kept for later: the end of every one of the first
// 65,536 frames (for a loading that ends near frame 630) and ten thousand log lines. Both now
// keep only what they are read for.
TEST(FrameStats, ALongRunKeepsLittleBesideTheWorld) {
    engine::FrameStats stats;
    for (int i = 0; i < 100'000; ++i) {
        stats.BeginFrame(i * 16.0);
        stats.EndFrame(i * 16.0 + 10.0);
    }
    EXPECT_EQ(stats.EndMsOf(630), 630 * 16.0 + 10.0);  // where a loading ends
    EXPECT_LT(stats.EndMsOf(20'000), 0.0);
    EXPECT_EQ(stats.lastEndMs(), 99'999 * 16.0 + 10.0);

    engine::Log::SetEcho(false);
    engine::Log::Clear();
    for (int i = 0; i < 30'000; ++i)
        engine::Log::Write("soak: the player died at frame " + std::to_string(i) + "; revived");
    EXPECT_LE(engine::Log::Lines().size(), 2000u);
    EXPECT_EQ(engine::Log::Lines().back(), "soak: the player died at frame 29999; revived");
    engine::Log::Clear();
    engine::Log::SetEcho(true);
}

}  // namespace
