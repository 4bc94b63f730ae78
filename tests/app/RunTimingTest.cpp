#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/RunTiming.h"

namespace {

// Frames of a run `startMs` after the program started, each `stepMs` long and ending back to back.
engine::FrameStats Frames(int count, double startMs, double stepMs) {
    engine::FrameStats stats;
    for (int i = 0; i < count; ++i) {
        stats.BeginFrame(startMs + i * stepMs);
        stats.EndFrame(startMs + (i + 1) * stepMs);
    }
    return stats;
}

TEST(RunTiming, LoadingEndsWithItsLastFrameAndTheFramesAfterItGiveTheFps) {
    struct Case {
        const char* what;
        nlohmann::json loadingEndFrame;  // null when the scene reports none
        double loadingMs, fps;
    };
    // 11 frames of 10 ms from 40 ms after the start: ends at 50, 60, ... 150 ms.
    const Case cases[] = {
        // Loading ends with frame 0 (at 50 ms); 10 frames in the 100 ms after it.
        {"loading ends at frame 0", 0, 50.0, 100.0},
        // Frame 5 ends at 100 ms; 5 frames in the 50 ms after it.
        {"loading ends at frame 5", 5, 100.0, 100.0},
        // Loaded when the first frame began (40 ms); all 11 frames in 110 ms.
        {"no loading", nullptr, 40.0, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json report;
        if (!c.loadingEndFrame.is_null()) report["loading_end_frame"] = c.loadingEndFrame;
        RunTiming::AddTo(report, 0.0, Frames(11, 40.0, 10.0), false);
        ASSERT_TRUE(report["loading_ms"].is_number()) << report.dump();
        ASSERT_TRUE(report["fps"].is_number()) << report.dump();
        EXPECT_NEAR(report["loading_ms"].get<double>(), c.loadingMs, 1e-9);
        EXPECT_NEAR(report["fps"].get<double>(), c.fps, 1e-9);
    }
}

TEST(RunTiming, NoFpsWithoutAFrameAfterLoadingAndNoLoadingTimeWhileStillLoading) {
    nlohmann::json lastFrameLoads{{"loading_end_frame", 10}};
    RunTiming::AddTo(lastFrameLoads, 0.0, Frames(11, 0.0, 10.0), false);
    EXPECT_NEAR(lastFrameLoads["loading_ms"].get<double>(), 110.0, 1e-9);
    EXPECT_TRUE(lastFrameLoads["fps"].is_null());

    nlohmann::json stillLoading;
    RunTiming::AddTo(stillLoading, 0.0, Frames(11, 0.0, 10.0), true);
    EXPECT_TRUE(stillLoading["loading_ms"].is_null());
    EXPECT_TRUE(stillLoading["fps"].is_null());
}

}  // namespace
