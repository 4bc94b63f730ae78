#include "weather/Weather_Controller.h"

#include <gtest/gtest.h>

#include <set>

#include "WeatherRig.h"

namespace {

int EnabledKinds(const WeatherRig& r) {
    int n = 0;
    for (int k = 1; k <= 5; ++k) n += r.controller->KindComponent(k)->enabled();
    return n;
}

TEST(WeatherController, StartsWithTheKindSetInTheEditorOrADrawnOne) {
    {
        WeatherRig r;
        r.controller->en_CurrWeather = WeatherType::SNOW;
        r.Step();
        EXPECT_EQ(r.controller->en_CurrWeather, WeatherType::SNOW);
        EXPECT_TRUE(r.snow->enabled());
        EXPECT_EQ(EnabledKinds(r), 1);
    }
    {
        // RANDOM: a kind is drawn and, coming from no kind, switched on at once.
        WeatherRig r;
        r.Step();
        EXPECT_NE(r.controller->en_CurrWeather, WeatherType::RANDOM);
        EXPECT_FALSE(r.controller->Get_bStartWeatherChange());
        EXPECT_EQ(EnabledKinds(r), 1);
        EXPECT_TRUE(r.controller->KindComponent(int(r.controller->en_CurrWeather))->enabled());
    }
    {
        WeatherRig r;
        r.controller->_bUseRandomWeather = false;
        r.Step();
        EXPECT_EQ(r.controller->en_CurrWeather, WeatherType::SUN);
        EXPECT_TRUE(WeatherRig::Logged("No weather type was picked, so we are using SUN!"));
    }
}

TEST(WeatherController, DrawsANewKindAtTheFrameTheFourthDayIsCounted) {
    WeatherRig r;
    r.controller->en_CurrWeather = WeatherType::SUN;
    r.clock->_fSecondInAFullDay = 1.0f;  // a day a second
    r.clock->_iStartHour = 0;
    r.Run(3.5f);
    EXPECT_EQ(r.controller->_iAmountOfDaysSinceLastWeather, 3);
    EXPECT_FALSE(r.controller->Get_bStartWeatherChange());
    while (r.clock->Get_iAmountOfDaysPlayed() < 4) r.Step();
    // The clock counts the day after the controller's step in this frame; the next one draws.
    r.Step();
    EXPECT_EQ(r.controller->_iAmountOfDaysSinceLastWeather, 0);
    const bool changing = r.controller->Get_bStartWeatherChange();
    EXPECT_TRUE(changing || WeatherRig::Logged("We got the same weather no change will happen!"));
    if (changing) {
        const int target = r.controller->_iNewWeather;
        EXPECT_NE(target, 1);
        r.Run(5.1f);
        EXPECT_EQ(int(r.controller->en_CurrWeather), target);
        EXPECT_FALSE(r.sunny->enabled());
        EXPECT_EQ(EnabledKinds(r), 1);
    }
}

TEST(WeatherController, RandomDayCountsStayBelowTheMaximum) {
    WeatherRig r;
    r.controller->_bUseRandomDaysWeather = true;
    r.Step();
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        r.controller->_iAmountOfDaysSinceLastWeather = 100;
        r.controller->_bStartWeatherChange = false;  // only the day count matters here
        r.Step();
        seen.insert(r.controller->Get_iAmountOfDaysToNewWeather());
    }
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 9);
}

TEST(WeatherController, ChangesOnTheDayTheCountReachesInBothDayCountPaths) {
    for (const bool randomDays : {false, true}) {
        SCOPED_TRACE(randomDays ? "random day counts" : "fixed day count");
        WeatherRig r;
        r.controller->en_CurrWeather = WeatherType::SUN;
        r.controller->_bUseRandomDaysWeather = randomDays;
        r.controller->_iChangeWeatherAfterDays = 3;
        r.controller->_iMinAmountOfDaysToNewWeather = 3;  // draws from [3, 4): always 3
        r.controller->_iMaxAmountOfDaysToNewWeather = 4;
        r.Step();
        r.controller->_iAmountOfDaysSinceLastWeather = 2;
        r.Step();
        EXPECT_EQ(r.controller->_iAmountOfDaysSinceLastWeather, 2) << "changed a day early";
        r.controller->_iAmountOfDaysSinceLastWeather = 3;
        r.Step();
        EXPECT_EQ(r.controller->_iAmountOfDaysSinceLastWeather, 0) << "no change on day 3";
    }
}

TEST(WeatherController, ADisallowedDrawIsDrawnAgain) {
    WeatherRig r;
    r.controller->en_CurrWeather = WeatherType::SUN;
    r.controller->_bUseSun = r.controller->_bUseCloudy = r.controller->_bUseSnow = false;
    r.controller->_bUseThunderstorm = false;
    r.Step();
    int changes = 0, same = 0, redraws = 0;
    for (int i = 0; i < 60; ++i) {
        engine::Log::Clear();
        r.controller->_bStartWeatherChange = false;
        r.controller->_iNewWeather = 0;
        r.controller->PickRandomWeather();
        redraws += WeatherRig::CountLogged("Weather type was not on, so we are trying again!");
        EXPECT_FALSE(r.controller->Get_bChangeWeather());
        if (r.controller->Get_bStartWeatherChange()) {
            EXPECT_EQ(r.controller->_iNewWeather, 3);  // rain, the only kind allowed
            ++changes;
        } else {
            EXPECT_TRUE(WeatherRig::Logged("We got the same weather"));
            ++same;
        }
    }
    EXPECT_GT(changes, 0);
    EXPECT_GT(same, 0);
    EXPECT_GT(redraws, 0);
}

TEST(WeatherController, EveryKindOffIsRefusedOnceAndTheKindKept) {
    WeatherRig r;
    r.controller->en_CurrWeather = WeatherType::CLOUDY;
    r.controller->_bUseSun = r.controller->_bUseCloudy = r.controller->_bUseRain = false;
    r.controller->_bUseThunderstorm = r.controller->_bUseSnow = false;
    r.controller->_iAmountOfDaysSinceLastWeather = 10;
    r.Run(1.0f);
    EXPECT_EQ(WeatherRig::CountLogged("Every weather type is switched off"), 1);
    EXPECT_EQ(r.controller->en_CurrWeather, WeatherType::CLOUDY);
    EXPECT_TRUE(r.cloudy->enabled());
    EXPECT_FALSE(r.controller->Get_bStartWeatherChange());
    // Flags switched off while the game runs end a draw instead of redrawing for ever.
    r.controller->_bUseRandomWeather = true;
    r.controller->CheckIfWeatherTypeIsOn(3);
    EXPECT_FALSE(r.controller->Get_bStartWeatherChange());
}

TEST(WeatherController, DebugChangeNeedsNoDayCountAndZeroDoesNothing) {
    struct Case {
        int kind;
        bool changes;
    };
    for (const Case c : {Case{3, true}, Case{0, false}, Case{5, true}}) {
        WeatherRig r;
        r.controller->en_CurrWeather = WeatherType::SUN;
        r.Step();
        r.controller->UseWeatherTypeDebug(c.kind);
        EXPECT_EQ(r.controller->Get_bStartWeatherChange(), c.changes) << c.kind;
        r.Run(5.1f);
        const WeatherType want = c.changes ? WeatherType(c.kind) : WeatherType::SUN;
        EXPECT_EQ(r.controller->en_CurrWeather, want) << c.kind;
        EXPECT_EQ(r.controller->en_LastWeather, c.changes ? WeatherType::SUN : WeatherType::RANDOM);
    }
}

TEST(WeatherController, AChangeTakesTheFirstFrameWithFiveSecondsSummed) {
    WeatherRig r;
    r.controller->en_CurrWeather = WeatherType::SUN;
    r.Step();
    r.controller->UseWeatherTypeDebug(2);
    // 1/4 s frames: the 20th frame sums exactly 5 s and completes the change.
    for (int i = 0; i < 19; ++i) r.engine.Step(0.25f);
    EXPECT_EQ(r.controller->en_CurrWeather, WeatherType::SUN);
    EXPECT_TRUE(r.sunny->enabled());
    EXPECT_FLOAT_EQ(r.controller->Get_fTimeChangeWeatherStart(), 4.75f);
    // A second request during the change replaces the target; the timer keeps running.
    r.controller->UseWeatherTypeDebug(5);
    r.engine.Step(0.25f);
    EXPECT_EQ(r.controller->en_CurrWeather, WeatherType::SNOW);
    EXPECT_FALSE(r.sunny->enabled());
    EXPECT_TRUE(r.snow->enabled());
    EXPECT_TRUE(r.snow->_bUseInit);
    EXPECT_EQ(r.controller->Get_fTimeChangeWeatherStart(), 0.0f);
}

TEST(WeatherController, BlendingMovesAFrameTimeOverFadeTimeOfTheWay) {
    WeatherRig r;
    r.Step();
    r.controller->_bUseRandomWeather = false;
    for (int k = 1; k <= 5; ++k) r.controller->KindComponent(k)->SetEnabled(false);
    r.sun->intensity = 1.0f;
    r.sun->color = glm::vec4(0.0f);
    engine::RenderSettings::fogDensity = 0.0f;
    r.clouds->color = glm::vec4(1.0f);
    r.controller->UpdateAllWeather(0.4f, glm::vec4(1.0f), 0.0f, glm::vec4(0.0f), glm::vec4(0.0f),
                                   glm::vec4(1.0f), glm::vec4(0.0f, 0.0f, 0.0f, 0.5f), 0.3f,
                                   glm::vec4(1.0f), 5.0f);
    const float f = (1 / 60.0f) / 5.0f;  // about 1/300
    EXPECT_NEAR(r.sun->intensity, 1.0f - 0.6f * f, 1e-6);
    EXPECT_NEAR(r.sun->color.g, f, 1e-6);
    EXPECT_NEAR(engine::RenderSettings::fogDensity, 0.3f * f, 1e-6);
    EXPECT_NEAR(r.clouds->color.a, 1.0f - 0.5f * f, 1e-6);
    const engine::Material& sky = *engine::RenderSettings::skybox;
    EXPECT_NEAR(sky.GetColor("_SkyTint").r, 0.5f - 0.5f * f, 1e-6);
    EXPECT_NEAR(sky.GetColor("_GroundColor").r, 0.4f + 0.6f * f, 1e-6);
    EXPECT_FALSE(sky.HasColor("_Tint"));

    // A plain sky takes "_Tint"; no cloud material is warned about; no fade time jumps.
    r.controller->_bUsingProceduralSkybox = false;
    r.controller->matClouds = nullptr;
    r.controller->UpdateAllWeather(0.4f, glm::vec4(1.0f), 0.0f, glm::vec4(0.0f), glm::vec4(0.2f),
                                   glm::vec4(1.0f), glm::vec4(0.0f), 0.3f, glm::vec4(1.0f), 0.0f);
    EXPECT_EQ(sky.GetColor("_Tint"), glm::vec4(0.2f));
    EXPECT_FLOAT_EQ(r.sun->intensity, 0.4f);
    EXPECT_TRUE(WeatherRig::Logged("We have no cloud material attached to:Weather"));
}

TEST(WeatherController, TimesetParticlesSwitchTheObjectAndItsLeadingChildren) {
    WeatherRig r;
    engine::Scene& s = r.engine.scene();
    auto* parent = s.Create("Dust");
    auto* own = parent->AddComponent<engine::ParticleSystem>();
    auto* a = s.Create("a", &parent->transform())->AddComponent<engine::ParticleSystem>();
    s.Create("plain", &parent->transform());
    auto* b = s.Create("b", &parent->transform())->AddComponent<engine::ParticleSystem>();
    for (auto* p : {own, a, b}) p->SetEmission(false);

    r.controller->ActivateTimesetParticle(parent);
    EXPECT_TRUE(own->emissionEnabled);
    EXPECT_TRUE(a->emissionEnabled);
    EXPECT_FALSE(b->emissionEnabled);  // after the first child without particles
    // Already on: the children are left alone.
    a->SetEmission(false);
    r.controller->ActivateTimesetParticle(parent);
    EXPECT_FALSE(a->emissionEnabled);
    r.controller->DeactivateTimesetParticle(parent);
    EXPECT_FALSE(own->emissionEnabled);
    r.controller->ActivateTimesetParticle(nullptr);
}

}  // namespace
