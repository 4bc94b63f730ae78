#include "platform/runtime/FramePacer.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacer, HiddenFramesRunAtSixtyAndAreShownEvery16MsShownFramesGetTheirWallTime) {
    struct Case {
        double now;
        bool hidden;
        float deltaTime;
        bool draw;
    };
    const float h = engine::FramePacer::kHiddenFrameTime;
    const Case cases[] = {
        {10.000, true, h, true},   // the card shows at once
        {10.001, true, h, false},  // back to back, unseen
        {10.009, true, h, false},
        {10.0165, true, h, true},  // 16 ms after the last one shown
        {10.020, true, h, false},
        {10.090, true, h, true},        // a slow frame is still a 60th of a second of game time
        {10.091, false, 0.001f, true},  // the card is gone: wall time, every frame shown
        {10.124, false, 0.033f, true},
        {10.124, false, 0.0f, true},
        {10.130, true, h, false},  // a card again, 6 ms after the last frame shown
        {10.150, true, h, true},
    };
    engine::FramePacer pacer;
    for (const Case& c : cases) {
        const engine::FramePacer::Frame f = pacer.Next(c.now, c.hidden);
        EXPECT_NEAR(f.deltaTime, c.deltaTime, 1e-5) << c.now;
        EXPECT_EQ(f.draw, c.draw) << c.now;
    }
}

TEST(FramePacer, TheFirstFrameIsASixtiethAndAClockGoingBackGivesNoNegativeTime) {
    engine::FramePacer pacer;
    EXPECT_FLOAT_EQ(pacer.Next(5.0, false).deltaTime, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(pacer.Next(4.0, false).deltaTime, 0.0f);
}

}  // namespace
