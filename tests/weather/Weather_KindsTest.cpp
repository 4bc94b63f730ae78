#include <gtest/gtest.h>

#include "options/Options.h"

#include "WeatherRig.h"
#include "platform/scene/Transform.h"

namespace {

// A rig that starts in `kind` at noon.
struct Started : WeatherRig {
    explicit Started(WeatherType kind) {
        controller->en_CurrWeather = kind;
        controller->_fCurrTemp = -100.0f;
        Step();
    }
};

TEST(WeatherKinds, RainInitialisesFiveSecondsAfterItIsSwitchedOn) {
    Started r(WeatherType::RAIN);
    r.rain->_fLowestTemp = 5.0f;
    r.rain->_fHighestTemp = 12.0f;
    r.Run(4.9f);
    EXPECT_EQ(r.controller->_fCurrTemp, -100.0f);
    EXPECT_FALSE(r.rainObject->activeSelf());
    r.Run(0.2f);
    EXPECT_GE(r.controller->_fCurrTemp, 5.0f);
    EXPECT_LE(r.controller->_fCurrTemp, 12.0f);
    EXPECT_TRUE(r.rainObject->activeSelf());
    EXPECT_TRUE(WeatherRig::Emitting(r.rainObject));
    EXPECT_TRUE(r.rainObject->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_TRUE(r.rainObject->GetComponent<engine::AudioSource>()->loop);
    // The sound fades in over 5 s.
    const float early = WeatherRig::Volume(r.rainObject);
    EXPECT_LT(early, 0.05f);
    r.Run(2.5f);
    EXPECT_NEAR(WeatherRig::Volume(r.rainObject), 0.5f, 0.05f);
    r.Run(2.6f);
    EXPECT_FLOAT_EQ(WeatherRig::Volume(r.rainObject), 1.0f);
    EXPECT_FALSE(r.rain->_bUseInit);
}

TEST(WeatherKinds, LeavingRainStopsTheDropsAtOnceAndTheObjectAfterFiveSeconds) {
    Started r(WeatherType::RAIN);
    r.Run(11.0f);  // initialised, sound at full volume
    r.controller->UseWeatherTypeDebug(1);
    r.Step();
    EXPECT_FALSE(WeatherRig::Emitting(r.rainObject));
    EXPECT_TRUE(r.rainObject->activeSelf());
    EXPECT_FALSE(r.rain->_bTurnOffSoundAtExit);
    r.Run(2.5f);
    EXPECT_NEAR(WeatherRig::Volume(r.rainObject), 0.5f, 0.05f);
    EXPECT_TRUE(r.rainObject->activeSelf());
    r.Run(2.4f);
    EXPECT_TRUE(r.rainObject->activeSelf());
    EXPECT_TRUE(r.rain->enabled());
    r.Run(0.2f);
    EXPECT_FALSE(r.rainObject->activeSelf());
    EXPECT_FALSE(r.rain->enabled());
    EXPECT_EQ(r.controller->en_CurrWeather, WeatherType::SUN);
    EXPECT_EQ(r.controller->en_LastWeather, WeatherType::RAIN);
    // Back to rain: the object is switched on again with its sound.
    r.controller->UseWeatherTypeDebug(3);
    r.Run(10.5f);
    EXPECT_TRUE(r.rainObject->activeSelf());
    EXPECT_TRUE(WeatherRig::Emitting(r.rainObject));
    EXPECT_GT(WeatherRig::Volume(r.rainObject), 0.0f);
}

// With flashes reduced the bolt still lights the world, softly: never the white screen of a
// full-strength flash.
TEST(WeatherKinds, WithFlashesReducedLightningOnlyBrightensSoftly) {
    Options::Current().Set(Options::kReduceFlashes, 1);
    Started r(WeatherType::THUNDERSTORM);
    r.Run(5.1f);
    engine::GameObject* flash = r.engine.scene().Find("ThunderLighting");
    ASSERT_NE(flash, nullptr);
    auto* light = flash->GetComponent<engine::Light>();
    r.storm->_fTimerForNextLighting = r.storm->_fTimeForNextLighting - 0.01f;
    r.Step();
    EXPECT_GT(light->intensity, 0.0f);
    EXPECT_LE(light->intensity, Weather_Thunderstorm::kReducedLightningIntensity);
    r.Run(0.45f);
    EXPECT_EQ(light->intensity, 0.0f);
    Options::Current().ResetToDefaults();
}

TEST(WeatherKinds, ThunderstormFlashesAtItsPlaceAndTheFlashGoesWithTheStorm) {
    Started r(WeatherType::THUNDERSTORM);
    r.Run(5.1f);
    engine::GameObject* flash = r.engine.scene().Find("ThunderLighting");
    ASSERT_NE(flash, nullptr);
    auto* light = flash->GetComponent<engine::Light>();
    EXPECT_EQ(light->type, engine::Light::Type::Point);
    EXPECT_EQ(light->range, 500.0f);
    EXPECT_EQ(light->intensity, 0.0f);
    EXPECT_GE(r.storm->_fTimeForNextLighting, 30.0f);
    EXPECT_LE(r.storm->_fTimeForNextLighting, 240.0f);

    // Bring the next flash close and watch it.
    r.storm->_fTimerForNextLighting = r.storm->_fTimeForNextLighting - 0.01f;
    r.Step();
    EXPECT_EQ(light->intensity, 5.0f);
    EXPECT_EQ(flash->transform().position(), glm::vec3(10.0f, 50.0f, 10.0f));
    EXPECT_TRUE(flash->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(r.storm->_fTimerForNextLighting, 0.0f);
    r.Run(0.35f);
    EXPECT_EQ(light->intensity, 5.0f);
    r.Run(0.1f);
    EXPECT_EQ(light->intensity, 0.0f);

    r.controller->UseWeatherTypeDebug(2);
    r.Step();
    r.Step();  // the destruction takes effect at the end of the frame
    EXPECT_EQ(r.engine.scene().Find("ThunderLighting"), nullptr);
    EXPECT_FALSE(r.storm->_gLighting);
    EXPECT_EQ(r.storm->_fTimeForNextLighting, 0.0f);
    r.Run(5.0f);
    EXPECT_EQ(r.controller->en_CurrWeather, WeatherType::CLOUDY);
}

TEST(WeatherKinds, FadeAudioStepsByFrameTimeOverFadeTime) {
    WeatherRig r;
    r.Step();
    auto* fade = r.ambient->GetComponent<Weather_SoundFade>();
    auto* source = r.ambient->GetComponent<engine::AudioSource>();
    fade->FadeAudioIn(5.0f, 1.0f);
    // The routine takes its first step when started, with the frame time of this frame.
    const float step = (1 / 60.0f) / 5.0f;
    EXPECT_NEAR(source->volume, step, 1e-6);
    for (int i = 2; i <= 10; ++i) {
        r.Step();
        EXPECT_NEAR(source->volume, step * float(i), 1e-5) << i;
    }
    r.Run(5.0f);
    EXPECT_FLOAT_EQ(source->volume, 1.0f);
    // Out, from half volume; a fade out started during it replaces it.
    fade->FadeAudioOut(1.0f, 0.5f);
    EXPECT_NEAR(source->volume, 0.5f - 0.5f / 60.0f, 1e-5);
    r.Run(1.1f);
    EXPECT_EQ(source->volume, 0.0f);
    fade->FadeAudioIn(4.0f, 0.8f);
    r.Run(1.0f);
    fade->FadeAudioOut(0.5f, 0.8f);
    r.Run(0.6f);
    r.Run(4.0f);  // the fade in would have ended at 0.8 by now
    EXPECT_EQ(source->volume, 0.0f);
    fade->FadeAudioIn(0.0f, 0.7f);  // no time: the end volume at once
    EXPECT_FLOAT_EQ(source->volume, 0.7f);
}

TEST(WeatherKinds, EachPhaseBlendsItsOwnValuesAndSwitchesItsParticles) {
    struct Case {
        int hour;
        float sun, moon;
    };
    for (const Case c :
         {Case{6, 0.5f, 0.0f}, Case{12, 1.0f, 0.0f}, Case{19, 0.5f, 0.0f}, Case{23, 0.3f, 0.5f}}) {
        WeatherRig r;
        r.clock->_iStartHour = c.hour;
        r.clock->_fTimeMultiplier = 0.0f;
        r.controller->en_CurrWeather = WeatherType::CLOUDY;
        r.cloudy->_fFogAmount = 0.02f;
        r.cloudy->_fFogMorningAmount = 0.3f;  // unused without morning fog
        engine::GameObject* phase[4];
        const char* names[4] = {"dawn", "day", "dusk", "night"};
        for (int i = 0; i < 4; ++i) {
            phase[i] = r.engine.scene().Create(names[i]);
            phase[i]->AddComponent<engine::ParticleSystem>()->SetEmission(i == (c.hour + 1) % 4);
        }
        r.cloudy->_pSunriseParticle = phase[0]->handle();
        r.cloudy->_pDayParticle = phase[1]->handle();
        r.cloudy->_pSunsetParticle = phase[2]->handle();
        r.cloudy->_pNightParticle = phase[3]->handle();
        r.Step();
        r.Run(60.0f);
        EXPECT_NEAR(r.sun->intensity, c.sun, 1e-3) << c.hour;
        EXPECT_NEAR(r.moon->intensity, c.moon, 1e-3) << c.hour;
        EXPECT_NEAR(engine::RenderSettings::fogDensity, 0.02f, 1e-3) << c.hour;
        const int current = int(r.clock->Get_enCurrTimeset());
        const int previous = (current + 3) % 4;
        EXPECT_TRUE(WeatherRig::Emitting(phase[current])) << c.hour;
        // The phase before is switched off every frame, even when something turns it on.
        phase[previous]->GetComponent<engine::ParticleSystem>()->SetEmission(true);
        r.Step();
        EXPECT_FALSE(WeatherRig::Emitting(phase[previous])) << c.hour;
        // A change leaves every phase effect of the old kind off (the new one has none).
        r.controller->UseWeatherTypeDebug(1);
        r.Run(5.1f);
        EXPECT_FALSE(r.cloudy->enabled());
        for (auto* p : phase) EXPECT_FALSE(WeatherRig::Emitting(p)) << c.hour;
    }
}

TEST(WeatherKinds, MissingSoundPiecesAreReportedNotFatal) {
    WeatherRig r;
    r.sunny->_gSoundEffect = {};
    r.rain->_gPartRain = {};
    auto* bare = r.engine.scene().Create("Bare");
    r.cloudy->_gSoundEffect = bare->handle();
    r.controller->en_CurrWeather = WeatherType::SUN;
    r.Run(5.1f);
    EXPECT_TRUE(WeatherRig::Logged(
        "There is no AMBIENT SOUND attached to the WeatherController on type: SUN"));
    EXPECT_TRUE(WeatherRig::Logged("set Using Ambient Sound to false!"));
    r.controller->UseWeatherTypeDebug(2);
    r.Run(5.1f);
    EXPECT_TRUE(WeatherRig::Logged("There was no AUDIOSOURCE on Bare this is now added"));
    r.Run(5.1f);
    EXPECT_TRUE(
        WeatherRig::Logged("Bare is missing the Weather_SoundFade component, we added it now"));
    EXPECT_NE(bare->GetComponent<Weather_SoundFade>(), nullptr);
    EXPECT_TRUE(bare->GetComponent<engine::AudioSource>()->isPlaying());
    r.controller->UseWeatherTypeDebug(3);
    r.Run(10.3f);
    EXPECT_TRUE(
        WeatherRig::Logged("We are missing rain particles on: Weather For weather type: RAIN"));
    EXPECT_EQ(r.controller->en_CurrWeather, WeatherType::RAIN);
}

}  // namespace
