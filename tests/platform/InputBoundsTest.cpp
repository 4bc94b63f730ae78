#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Engine.h"

namespace {

// Any source can deliver absurd values; the facade hands the game only bounded, finite ones.
TEST(InputBounds, AbsurdAxesAndPointersAreBounded) {
    struct Wild : engine::InputSource {
        void Poll(long frame, engine::InputFrame& into) override {
            const float nan = std::numeric_limits<float>::quiet_NaN();
            into.axes["Mouse X"] += frame == 0 ? 3e38f : nan;
            into.axes["Mouse Y"] += -std::numeric_limits<float>::infinity();
            into.axes["Vertical"] += 5.0f;
            into.pointerX = frame == 0 ? nan : 10.0f;
            into.pointerY = 20.0f;
            into.pointerValid = true;
        }
    };
    engine::Engine e(engine::Engine::Options{.seed = 1, .settingsPath = "/nonexistent/s"});
    e.input().AddSource(std::make_shared<Wild>());
    e.Step(1 / 60.f);
    auto& in = e.input();
    EXPECT_EQ(in.GetAxis("Mouse X"), engine::Input::kMaxAxis);
    EXPECT_EQ(in.GetAxis("Mouse Y"), 0.0f);
    EXPECT_EQ(in.GetAxis("Vertical"), 1.0f);
    EXPECT_FALSE(in.pointerValid());
    e.Step(1 / 60.f);
    EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f);
    EXPECT_TRUE(in.pointerValid());
    EXPECT_EQ(in.pointerX(), 10.0f);
}

}  // namespace
