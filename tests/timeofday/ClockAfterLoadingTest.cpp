#include "timeofday/ClockAfterLoading.h"

#include <gtest/gtest.h>

#include "platform/runtime/Engine.h"
#include "timeofday/ToD_Base.h"

namespace {

TEST(ClockAfterLoading, TheDayStartsAtItsStartHourWhenTheLoadingScreenGoes) {
    engine::Engine engine(engine::Engine::Options{.seed = 1, .settingsPath = "/dev/null"});
    engine::Scene& scene = engine.scene();
    engine::GameObject* loading = scene.Create("Loading");
    auto* clock = scene.Create("Time of Day")->AddComponent<ToD_Base>();
    auto* start = scene.Create("Clock Start")->AddComponent<ClockAfterLoading>();
    start->loading = loading->handle();
    start->clock = clock->gameObject().handle();
    for (int i = 0; i < 300; ++i) engine.Step(1 / 60.f);  // five hours of game time, if it ran
    EXPECT_FALSE(clock->gameObject().activeSelf());
    loading->SetActive(false);
    engine.Step(1 / 60.f);
    engine.Step(1 / 60.f);
    EXPECT_TRUE(clock->gameObject().activeSelf());
    EXPECT_NEAR(clock->Get_fCurrentTimeOfDay() * 24.0f, float(clock->GetSet_iStartHour()), 0.05f);
}

}  // namespace
