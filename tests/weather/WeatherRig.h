#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Light.h"
#include "timeofday/ToD_Base.h"
#include "weather/Weather_Cloudy.h"
#include "weather/Weather_Controller.h"
#include "weather/Weather_Rain.h"
#include "weather/Weather_Snow.h"
#include "weather/Weather_SoundFade.h"
#include "weather/Weather_Sun.h"
#include "weather/Weather_Thunderstorm.h"

// A weather master with the controller and the five kinds (disabled until switched on), a
// clock with sun and moon, a procedural sky and a cloud material. Rain, storm rain and snow
// each have an inactive particle object with a sound source and a sound fade; sun and cloudy
// share one sound object. Nothing runs until the first Step.
struct WeatherRig {
    engine::Engine engine{
        engine::Engine::Options{.seed = 7, .settingsPath = "/tmp/blockisle-weather.settings"}};
    ToD_Base* clock = nullptr;
    engine::Light* sun = nullptr;
    engine::Light* moon = nullptr;
    engine::GameObject* master = nullptr;
    Weather_Controller* controller = nullptr;
    Weather_Sun* sunny = nullptr;
    Weather_Cloudy* cloudy = nullptr;
    Weather_Rain* rain = nullptr;
    Weather_Thunderstorm* storm = nullptr;
    Weather_Snow* snow = nullptr;
    engine::GameObject* rainObject = nullptr;
    engine::GameObject* stormObject = nullptr;
    engine::GameObject* snowObject = nullptr;
    engine::GameObject* ambient = nullptr;
    std::shared_ptr<engine::Material> clouds = std::make_shared<engine::Material>("Transparent");

    WeatherRig() {
        engine::Log::Clear();
        engine::RenderSettings::Reset();
        auto sky = std::make_shared<engine::Material>("Skybox/Procedural");
        sky->SetColor("_SkyTint", glm::vec4(0.5f));
        sky->SetColor("_GroundColor", glm::vec4(0.4f));
        engine::RenderSettings::skybox = sky;
        engine::Scene& s = engine.scene();
        sun = s.Create("Sun")->AddComponent<engine::Light>();
        moon = s.Create("Moon")->AddComponent<engine::Light>();
        master = s.Create("Weather");
        clock = s.Create("Time of Day")->AddComponent<ToD_Base>();
        clock->lSun = sun->handle<engine::Light>();
        clock->lMoon = moon->handle<engine::Light>();
        clock->gWeatherMaster = master->handle();
        clock->_iStartHour = 12;

        auto clip = engine::AudioClip::FromSamples("loop", std::vector<float>(4410, 0.1f));
        ambient = MakeSoundObject("Ambient", clip, false);
        rainObject = MakeSoundObject("Rain", clip, true);
        stormObject = MakeSoundObject("Storm rain", clip, true);
        snowObject = MakeSoundObject("Snow", clip, true);

        controller = master->AddComponent<Weather_Controller>();
        controller->gTimeOfDay = clock->gameObject().handle();
        controller->matClouds = clouds;
        controller->_bUsingProceduralSkybox = true;
        sunny = AddKind<Weather_Sun>(clip);
        sunny->_gSoundEffect = ambient->handle();
        cloudy = AddKind<Weather_Cloudy>(clip);
        cloudy->_gSoundEffect = ambient->handle();
        rain = AddKind<Weather_Rain>(clip);
        rain->_gPartRain = rainObject->handle();
        storm = AddKind<Weather_Thunderstorm>(clip);
        storm->_gPartRain = stormObject->handle();
        storm->_adThunderSound = clip;
        snow = AddKind<Weather_Snow>(clip);
        snow->_gPartSnow = snowObject->handle();
    }
    ~WeatherRig() { engine::RenderSettings::Reset(); }

    // Frames of 1/60 s for about `seconds` of game time.
    void Run(float seconds) { engine.Run(long(seconds * 60.0f + 0.5f)); }
    void Step() { engine.Step(1 / 60.0f); }

    static float Volume(const engine::GameObject* o) {
        return o->GetComponent<engine::AudioSource>()->volume;
    }
    static bool Emitting(const engine::GameObject* o) {
        return o->GetComponent<engine::ParticleSystem>()->emissionEnabled;
    }
    static bool Logged(const std::string& text) {
        const auto& lines = engine::Log::Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    static int CountLogged(const std::string& text) {
        const auto& lines = engine::Log::Lines();
        return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }

  private:
    engine::GameObject* MakeSoundObject(const std::string& name,
                                        std::shared_ptr<engine::AudioClip> clip, bool particles) {
        engine::GameObject* o = engine.scene().Create(name);
        o->AddComponent<engine::AudioSource>()->clip = clip;
        o->AddComponent<Weather_SoundFade>();
        if (particles) {
            o->AddComponent<engine::ParticleSystem>()->SetEmission(false);
            o->SetActive(false);
        }
        return o;
    }
    template <class T>
    T* AddKind(std::shared_ptr<engine::AudioClip> clip) {
        T* k = master->AddComponent<T>();
        k->_bUsingSound = true;
        k->_adAmbientSound = clip;
        k->SetEnabled(false);
        return k;
    }
};
