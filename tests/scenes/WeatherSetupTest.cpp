#include "scenes/WeatherSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "content/WeatherSounds.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "scenes/CloudLayer.h"
#include "timeofday/DayNightRig.h"
#include "timeofday/ToD_Base.h"
#include "weather/Weather_Base.h"
#include "weather/Weather_Controller.h"

namespace {

// A world scene with nothing but a camera, the day-night rig and the weather.
struct WeatherScene {
    engine::Engine engine;
    engine::GameObject* camera = nullptr;
    ToD_Base* clock = nullptr;
    Weather_Controller* controller = nullptr;

    explicit WeatherScene(std::optional<WeatherType> kind, uint64_t seed = 3)
        : engine(engine::Engine::Options{.seed = seed, .settingsPath = "/dev/null"}) {
        WeatherSetup::startKind = kind;
        engine.RegisterScene("World", [this](engine::Scene& s) {
            camera = s.Create("Main Camera");
            camera->tag = "MainCamera";
            camera->AddComponent<engine::Camera>();
            camera->transform().SetPosition({40.0f, 60.0f, -25.0f});
            clock = DayNightRig::Create(s);
            clock->_iStartHour = 12;
            WeatherSetup::Create(s, *clock);
        });
        engine.LoadScene("World");
        controller = engine.scene().FindObjectOfType<Weather_Controller>();
    }
    ~WeatherScene() {
        WeatherSetup::startKind.reset();
        engine::RenderSettings::Reset();
    }
};

TEST(WeatherSetup, AStormRainsAroundTheCameraWithLightningAndAClosedSky) {
    WeatherScene w(WeatherType::THUNDERSTORM);
    ASSERT_NE(w.controller, nullptr);
    w.engine.Run(6 * 60);
    EXPECT_EQ(w.controller->en_CurrWeather, WeatherType::THUNDERSTORM);
    EXPECT_EQ(w.clock->gWeatherMaster.get(), &w.controller->gameObject());
    engine::GameObject* rain = w.engine.scene().Find("Storm Rain");
    ASSERT_NE(rain, nullptr);
    const auto* drops = rain->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(drops->emissionEnabled);
    EXPECT_GT(drops->particleCount(), 100);
    // Over the camera, wherever it goes.
    w.camera->transform().SetPosition({-300.0f, 70.0f, 900.0f});
    w.engine.Step(1 / 60.0f);
    const glm::vec3 above = rain->transform().position() - w.camera->transform().position();
    EXPECT_NEAR(above.x, 0.0f, 1e-3);
    EXPECT_NEAR(above.z, 0.0f, 1e-3);
    EXPECT_GT(above.y, 5.0f);
    EXPECT_NE(w.engine.scene().Find("ThunderLighting"), nullptr);
    // The sky went straight to the storm's look, overcast and dark.
    EXPECT_GT(w.controller->matClouds->color.a, 1.5f);
    // Under the closed deck the scattered clouds are not drawn at all.
    EXPECT_NE(w.engine.scene().Find("Overcast"), nullptr);
    EXPECT_EQ(w.engine.scene().Find("Clouds"), nullptr);
    EXPECT_LT(engine::RenderSettings::fogColor.r, 0.6f);
}

TEST(WeatherSetup, EachFallingKindFallsAroundTheCameraAndNoOtherDoes) {
    struct Case {
        WeatherType kind;
        const char* falling;
    };
    const Case cases[] = {{WeatherType::RAIN, "Rain"},
                          {WeatherType::THUNDERSTORM, "Storm Rain"},
                          {WeatherType::SNOW, "Snow"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.falling);
        WeatherScene w(c.kind);
        w.engine.Run(6 * 60);
        ASSERT_EQ(w.controller->en_CurrWeather, c.kind);
        for (const Case& other : cases) {
            engine::GameObject* o = w.engine.scene().Find(other.falling);
            const auto* ps = o ? o->GetComponent<engine::ParticleSystem>() : nullptr;
            const bool falls = ps && ps->enabled() && ps->emissionEnabled &&
                               ps->particleCount() > 100 && ps->startColor.a > 0.1f &&
                               ps->startSize > 0.0f;
            EXPECT_EQ(falls, &other == &c) << other.falling;
            if (!falls || &other != &c) continue;
            // Around the camera: the flakes' or drops' middle is near it, not off in the distance.
            glm::vec3 sum(0.0f);
            for (const auto& p : ps->particles()) sum += p.position;
            const glm::vec3 off =
                sum / float(ps->particles().size()) - w.camera->transform().position();
            EXPECT_LT(glm::length(glm::vec2(off.x, off.z)), 25.0f);
            EXPECT_LT(std::abs(off.y), 20.0f);
        }
    }
}

TEST(WeatherSetup, WithNoKindAskedForTheStartingWeatherIsDrawn) {
    std::set<WeatherType> started;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        WeatherScene w(std::nullopt, seed);
        w.engine.Step(1 / 60.0f);
        started.insert(w.controller->en_CurrWeather);
    }
    EXPECT_GE(started.size(), 3u);
    EXPECT_EQ(started.count(WeatherType::RANDOM), 0u);
}

TEST(WeatherSetup, TheSkyBelowTheHorizonIsTheFogsColourInEveryKindAndPhase) {
    WeatherScene w(WeatherType::SUN);
    w.engine.Step(1 / 60.0f);
    for (int k = 1; k <= 5; ++k) {
        const Weather_Base* kind = w.controller->KindComponent(k);
        ASSERT_NE(kind, nullptr);
        const glm::vec4 fog = kind->_cFogColor;
        for (const glm::vec4& ground :
             {kind->_cSunrise_SkyGroundColor, kind->_cDay_SkyGroundColor,
              kind->_cSunset_SkyGroundColor, kind->_cNight_SkyGroundColor}) {
            EXPECT_LT(glm::distance(glm::vec3(ground), glm::vec3(fog)), 0.2f) << k;
            // Haze over the sea: never browner than it is blue.
            EXPECT_GE(ground.b, ground.r) << k;
        }
    }
}

TEST(WeatherSetup, SynthesizedSoundsAreAudibleUnclippedAndLoopWithoutAClick) {
    struct Case {
        const char* name;
        std::shared_ptr<engine::AudioClip> clip;
        bool loops;
    };
    const Case cases[] = {{"birds", WeatherSounds::Birds(), true},
                          {"wind", WeatherSounds::Wind(), true},
                          {"rain", WeatherSounds::Rain(), true},
                          {"downpour", WeatherSounds::Downpour(), true},
                          {"snow wind", WeatherSounds::SnowWind(), true},
                          {"thunder", WeatherSounds::Thunder(), false}};
    for (const Case& c : cases) {
        const std::vector<float>& s = c.clip->samples;
        ASSERT_GT(c.clip->length(), 2.0f) << c.name;
        float peak = 0.0f, energy = 0.0f, step = 0.0f;
        for (size_t i = 0; i < s.size(); ++i) {
            peak = std::max(peak, std::fabs(s[i]));
            energy += s[i] * s[i];
            if (i > 0) step = std::max(step, std::fabs(s[i] - s[i - 1]));
        }
        EXPECT_LE(peak, 1.0f) << c.name;
        EXPECT_GT(std::sqrt(energy / float(s.size())), 0.01f) << c.name;
        // From the last sample back to the first no bigger jump than inside the sound.
        if (c.loops) {
            EXPECT_LE(std::fabs(s.back() - s.front()), step) << c.name;
        } else {
            EXPECT_LT(std::fabs(s.back()), 0.01f) << c.name;
        }
    }
    // The same every time.
    EXPECT_EQ(WeatherSounds::Rain()->samples, WeatherSounds::Rain()->samples);
}

}  // namespace

namespace {

// Both cloud sheets fade out toward their rim: no straight edge across the sky or the moon, no
// hard band on the horizon under an overcast deck.
TEST(CloudSheets, FadeOutTowardTheirEdge) {
    engine::Engine engine({.seed = 1, .settingsPath = "/dev/null"});
    engine.RegisterScene(
        "Sky", [](engine::Scene& scene) { CloudLayer::Create(scene, CloudLayer::MakeMaterial()); });
    engine.LoadScene("Sky");
    for (const char* name : {"Clouds", "Overcast"}) {
        SCOPED_TRACE(name);
        const engine::GameObject* sheet = engine.scene().Find(name);
        ASSERT_NE(sheet, nullptr);
        const engine::Mesh& mesh = *sheet->GetComponent<engine::MeshFilter>()->sharedMesh;
        ASSERT_EQ(mesh.colors().size(), mesh.vertices().size());
        float rim = 0.0f, middle = 1.0f, farthest = 0.0f;
        for (const glm::vec3& v : mesh.vertices())
            farthest = std::max({farthest, std::abs(v.x), std::abs(v.z)});
        for (size_t i = 0; i < mesh.vertices().size(); ++i) {
            const glm::vec3& v = mesh.vertices()[i];
            const float a = mesh.colors()[i].a;
            if (std::max(std::abs(v.x), std::abs(v.z)) >= farthest - 1e-3f) rim = std::max(rim, a);
            if (std::max(std::abs(v.x), std::abs(v.z)) <= CloudLayer::TILE)
                middle = std::min(middle, a);
        }
        EXPECT_EQ(rim, 0.0f);     // nothing left to end in a line
        EXPECT_EQ(middle, 1.0f);  // the sky overhead keeps its full cover
    }
}

}  // namespace
