#include "timeofday/ToD_Base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "creatures/ZombieSpawn.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Light.h"
#include "tests/support/FreshState.h"
#include "timeofday/DayNightRig.h"
#include "timeofday/ToD_Clock.h"

using engine::Engine;

namespace {

// Distance between two angles in degrees, ignoring whole turns.
float AngleApart(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

class DayCounter : public engine::Component {
  public:
    int days = 0;
    void OnMessage(std::string_view m) override {
        if (m == "OnDayPassed") ++days;
    }
};

class ToDBaseTest : public FreshStateTest {
  protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        auto* clockObject = engine.scene().Create("Time of day");
        sun = engine.scene().Create("Sun")->AddComponent<engine::Light>();
        moon = engine.scene().Create("Moon")->AddComponent<engine::Light>();
        weather = engine.scene().Create("Weather")->AddComponent<DayCounter>();
        clock = clockObject->AddComponent<ToD_Base>();
        clock->lSun = sun->handle<engine::Light>();
        clock->lMoon = moon->handle<engine::Light>();
        clock->gWeatherMaster = weather->gameObject().handle();
    }
    void TearDown() override { FreshStateTest::TearDown(); }

    Engine engine{Engine::Options{.seed = 1, .settingsPath = "/tmp/blockisle-tod-test.settings"}};
    ToD_Base* clock = nullptr;
    engine::Light* sun = nullptr;
    engine::Light* moon = nullptr;
    DayCounter* weather = nullptr;
};

TEST_F(ToDBaseTest, OneGameDayLastsSixtySecondsAndIsAnnounced) {
    clock->_iStartHour = 0;
    engine.Run(59 * 60);
    EXPECT_EQ(clock->Get_iAmountOfDaysPlayed(), 0);
    EXPECT_NEAR(clock->Get_fCurrentTimeOfDay(), 59.0 / 60.0, 1e-3);
    engine.Run(2 * 60);
    EXPECT_EQ(clock->Get_iAmountOfDaysPlayed(), 1);
    EXPECT_EQ(weather->days, 1);
    EXPECT_NEAR(clock->Get_fCurrentHour(), 24.0 / 60.0, 0.05);

    // The day runs on game time: a pause crawls, death stops it.
    const float now = clock->Get_fCurrentTimeOfDay();
    engine.SetTimeScale(0.0001f);
    engine.Run(600);  // 10 s of a pause: a thousandth of a game second
    EXPECT_NEAR(clock->Get_fCurrentTimeOfDay(), now, 1e-4);
    const float paused = clock->Get_fCurrentTimeOfDay();
    engine.SetTimeScale(0);
    engine.Run(600);
    EXPECT_EQ(clock->Get_fCurrentTimeOfDay(), paused);
}

TEST(DayNightRig, ClockTurnsItsOwnSunAndMoon) {
    Engine engine{Engine::Options{.seed = 1, .settingsPath = "/nonexistent/s"}};
    ToD_Base* clock = DayNightRig::Create(engine.scene());
    ASSERT_NE(clock, nullptr);
    auto* sun = engine.scene().Find("Sun")->GetComponent<engine::Light>();
    auto* moon = engine.scene().Find("Moon")->GetComponent<engine::Light>();
    EXPECT_EQ(clock->lSun.get(), sun);
    EXPECT_EQ(clock->lMoon.get(), moon);
    EXPECT_LT(moon->intensity, sun->intensity);
    EXPECT_NE(moon->color, sun->color);
    clock->_iStartHour = 12;
    engine.Step(1 / 60.0f);
    EXPECT_NEAR(sun->direction().y, -1.0f, 1e-3);
    EXPECT_NEAR(moon->direction().y, 1.0f, 1e-3);
}

TEST_F(ToDBaseTest, OvershootIsDroppedAtTheEndOfTheDay) {
    clock->_fSecondInAFullDay = 10.0f;
    clock->_bUseWeather = false;
    engine.Step(1 / 60.0f);
    clock->_fCurrentTimeOfDay = 0.99f;
    engine.Step(0.3f);  // +0.03 of a day
    EXPECT_EQ(clock->Get_fCurrentTimeOfDay(), 0.0f);
    EXPECT_EQ(clock->Get_iAmountOfDaysPlayed(), 1);
    EXPECT_EQ(weather->days, 0);
}

TEST_F(ToDBaseTest, StoppedClockStillTurnsTheSunAndSetsThePhase) {
    clock->_iStartHour = 12;
    clock->_fTimeMultiplier = 0.0f;
    engine.Run(3);
    sun->transform().localRotation = glm::quat(1, 0, 0, 0);
    engine.Step(1 / 60.0f);
    EXPECT_FLOAT_EQ(clock->Get_fCurrentTimeOfDay(), 12 * ToD_Base::ONEHOURLENGTH);
    EXPECT_EQ(clock->enCurrTimeset, Timeset::DAY);
    // At noon the sun shines straight down and the moon straight up.
    EXPECT_NEAR(sun->direction().y, -1.0f, 1e-4);
    EXPECT_NEAR(moon->direction().y, 1.0f, 1e-4);
    EXPECT_GT(sun->Elevation(), 0.99f);
    EXPECT_EQ(moon->Elevation(), 0.0f);
}

TEST_F(ToDBaseTest, SunRisesInTheEastAndMoonStaysPutWithoutMoon) {
    clock->_iStartHour = 6;
    clock->_bUseMoon = false;
    const glm::quat before = moon->transform().localRotation;
    engine.Step(1 / 60.0f);
    // Sunrise: the sun lies on the horizon, shining horizontally.
    EXPECT_NEAR(sun->direction().y, 0.0f, 1e-4);
    EXPECT_EQ(moon->transform().localRotation, before);
}

TEST_F(ToDBaseTest, PhasesFollowTheHours) {
    clock->_fSecondInAFullDay = 24.0f;  // one hour per second
    struct Case {
        float hour;
        Timeset phase;
    };
    const Case cases[] = {{6.5f, Timeset::SUNRISE}, {12, Timeset::DAY},  {19, Timeset::SUNSET},
                          {22, Timeset::NIGHT},     {3, Timeset::NIGHT}, {5.5f, Timeset::SUNRISE}};
    engine.Step(0.01f);
    for (const Case& c : cases) {
        clock->_fCurrentTimeOfDay = c.hour * ToD_Base::ONEHOURLENGTH;
        engine.Step(0.01f);
        EXPECT_EQ(clock->enCurrTimeset, c.phase) << "hour " << c.hour;
    }
}

// Runs the clock at one game hour per second until `hours` have passed, and returns at which
// elapsed hours the zombie night flag went up (it is cleared again at once, as the spawner does).
std::vector<int> NightFlagHours(Engine& engine, float hours) {
    std::vector<int> raised;
    const int steps = int(hours * 10);
    for (int i = 0; i < steps; ++i) {
        engine.Step(0.1f);
        if (ZombieSpawn::night) {
            raised.push_back(int((i + 1) / 10.0f + 0.5f));
            ZombieSpawn::night = false;
        }
    }
    return raised;
}

TEST_F(ToDBaseTest, NightFlagRaisedOncePerNightAfterASunrise) {
    // Night starts at 21, sunrise at 5.
    struct Case {
        int startHour;
        std::vector<int> raisedAfterHours;
    };
    const Case cases[] = {
        {9, {36}},   // inside the day: not on the first evening, only after the next sunrise
        {22, {23}},  // after nightfall: the first night passes without a wave
        {2, {19}},   // after midnight: night at once without a flag, armed at 5, raised at 21
        {19, {26}},  // in the sunset: the coming night is not armed
    };
    for (const Case& c : cases) {
        ZombieSpawn::night = false;
        Engine e{Engine::Options{.seed = 1, .settingsPath = "/tmp/blockisle-tod-test.settings"}};
        auto* base = e.scene().Create("clock")->AddComponent<ToD_Base>();
        base->_fSecondInAFullDay = 24.0f;
        base->_iStartHour = c.startHour;
        base->_bUseWeather = false;
        e.Step(0.0f);
        if (c.startHour == 2) {
            EXPECT_EQ(base->enCurrTimeset, Timeset::NIGHT);
        }
        EXPECT_EQ(NightFlagHours(e, 40.0f), c.raisedAfterHours) << "start hour " << c.startHour;
    }
}

TEST_F(ToDBaseTest, ClockHandsFollowTheTime) {
    clock->_iStartHour = 3;
    clock->_fTimeMultiplier = 0.0f;
    auto* hour = engine.scene().Create("hour");
    auto* minute = engine.scene().Create("minute");
    auto* hands = engine.scene().Create("clock model")->AddComponent<ToD_Clock>();
    hands->gTimeOfDay = clock->gameObject().handle();
    hands->tHourHand = hour->handle();
    hands->tMinuteHand = minute->handle();
    engine.Run(2);
    EXPECT_LT(AngleApart(hour->transform().localEulerAngles().z, 90.0f), 0.01f);
    EXPECT_LT(AngleApart(minute->transform().localEulerAngles().z, 0.0f), 0.5f);
    clock->_fCurrentTimeOfDay = 4.5f * ToD_Base::ONEHOURLENGTH;
    engine.Step(0.0f);
    EXPECT_LT(AngleApart(hour->transform().localEulerAngles().z, 135.0f), 0.01f);
    EXPECT_LT(AngleApart(minute->transform().localEulerAngles().z, 180.0f), 0.05f);
}

}  // namespace
