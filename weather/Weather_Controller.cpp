#include "weather/Weather_Controller.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Light.h"
#include "timeofday/ToD_Base.h"
#include "weather/Weather_Base.h"
#include "weather/Weather_Cloudy.h"
#include "weather/Weather_Rain.h"
#include "weather/Weather_Snow.h"
#include "weather/Weather_Sun.h"
#include "weather/Weather_Thunderstorm.h"

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

int Weather_Controller::DrawDayCount() {
    return _bUseRandomDaysWeather ? engine().random().Range(_iMinAmountOfDaysToNewWeather,
                                                            _iMaxAmountOfDaysToNewWeather)
                                  : _iChangeWeatherAfterDays;
}

bool Weather_Controller::IsKindOn(int kind) const {
    switch (kind) {
        case 1:
            return _bUseSun;
        case 2:
            return _bUseCloudy;
        case 3:
            return _bUseRain;
        case 4:
            return _bUseThunderstorm;
        case 5:
            return _bUseSnow;
        default:
            return false;
    }
}

Weather_Base* Weather_Controller::KindComponent(int kind) const {
    switch (kind) {
        case 1:
            return gameObject().GetComponent<Weather_Sun>();
        case 2:
            return gameObject().GetComponent<Weather_Cloudy>();
        case 3:
            return gameObject().GetComponent<Weather_Rain>();
        case 4:
            return gameObject().GetComponent<Weather_Thunderstorm>();
        case 5:
            return gameObject().GetComponent<Weather_Snow>();
        default:
            return nullptr;
    }
}

void Weather_Controller::Start() {
    _fTimeChangeWeatherStart = 0.0f;
    _fTimeChangeWeatherEnd = 5.0f;
    _iAmountOfDaysToNewWeather = DrawDayCount();

    // With every kind switched off a random draw could never end: refuse the configuration
    // once and keep whatever kind is set.
    bool anyOn = false;
    for (int k = 1; k <= 5; ++k) anyOn = anyOn || IsKindOn(k);
    const bool refused = !anyOn && _bUseRandomWeather;
    if (refused) {
        engine::Log::Write(
            std::string("Every weather type is switched off, so random weather is "
                        "off and the weather stays ") +
            WeatherTypeName(en_CurrWeather == WeatherType::RANDOM ||
                                    en_CurrWeather == WeatherType::NUMBEROFWEATHERTYPES
                                ? WeatherType::SUN
                                : en_CurrWeather));
        _bUseRandomWeather = false;
    }

    if (en_CurrWeather == WeatherType::RANDOM ||
        en_CurrWeather == WeatherType::NUMBEROFWEATHERTYPES) {
        if (_bUseRandomWeather) {
            PickRandomWeather();
        } else {
            if (!refused) engine::Log::Write("No weather type was picked, so we are using SUN!");
            ExitCurrentWeather(int(WeatherType::SUN));
        }
    } else {
        EnterNewWeather(int(en_CurrWeather));
    }
}

void Weather_Controller::OnMessage(std::string_view name) {
    if (name == "OnDayPassed") ++_iAmountOfDaysSinceLastWeather;
}

void Weather_Controller::Update() {
    if (_bUseRandomWeather) {
        if (_bUseRandomDaysWeather) {
            if (_iAmountOfDaysSinceLastWeather >= _iAmountOfDaysToNewWeather) {
                _bChangeWeather = true;
                _iAmountOfDaysSinceLastWeather = 0;
                _iAmountOfDaysToNewWeather = DrawDayCount();
            }
        } else if (_iAmountOfDaysSinceLastWeather >= _iChangeWeatherAfterDays) {
            _bChangeWeather = true;
            _iAmountOfDaysSinceLastWeather = 0;
        }
    }
    if (_bChangeWeather) PickRandomWeather();
    if (_bStartWeatherChange) ExitCurrentWeather(_iNewWeather);
}

void Weather_Controller::PickRandomWeather() {
    const int t = engine().random().Range(1, 6);
    if (t == int(en_CurrWeather))
        engine::Log::Write("We got the same weather no change will happen!");
    else
        CheckIfWeatherTypeIsOn(t);
    _bChangeWeather = false;
}

void Weather_Controller::CheckIfWeatherTypeIsOn(int NewWeatherType) {
    if (IsKindOn(NewWeatherType)) {
        _iNewWeather = NewWeatherType;
        _bStartWeatherChange = true;
        return;
    }
    engine::Log::Write("Weather type was not on, so we are trying again!");
    // The flags may have been switched off while the game runs; a redraw would then never end.
    for (int k = 1; k <= 5; ++k)
        if (IsKindOn(k) || k == int(en_CurrWeather)) return PickRandomWeather();
}

void Weather_Controller::ExitCurrentWeather(int NewWeatherType) {
    const int current = int(en_CurrWeather);
    if (en_CurrWeather == WeatherType::RANDOM) {
        en_LastWeather = WeatherType::RANDOM;
        EnterNewWeather(NewWeatherType);
        _fTimeChangeWeatherStart = 0.0f;
        _bStartWeatherChange = false;
        return;
    }
    if (current < 1 || current > 5) return;
    en_LastWeather = en_CurrWeather;
    _fTimeChangeWeatherStart += engine().time().deltaTime;
    Weather_Base* kind = KindComponent(current);
    if (kind) kind->ExitWeatherEffect(kind->EffectObject());
    if (_fTimeChangeWeatherStart < _fTimeChangeWeatherEnd) return;
    if (kind) kind->SetEnabled(false);
    EnterNewWeather(NewWeatherType);
    _fTimeChangeWeatherStart = 0.0f;
    _bStartWeatherChange = false;
}

void Weather_Controller::EnterNewWeather(int NewWeather) {
    switch (NewWeather) {
        case 1:
            return ChangeWeatherToSun();
        case 2:
            return ChangeWeatherToCloudy();
        case 3:
            return ChangeWeatherToRain();
        case 4:
            return ChangeWeatherToThunderstorm();
        case 5:
            return ChangeWeatherToSnow();
        default:
            return;
    }
}

void Weather_Controller::SwitchOn(WeatherType kind) {
    en_CurrWeather = kind;
    if (Weather_Base* c = KindComponent(int(kind))) {
        c->SetEnabled(true);
        c->_bUseInit = true;
    }
}

void Weather_Controller::ChangeWeatherToSun() {
    SwitchOn(WeatherType::SUN);
}
void Weather_Controller::ChangeWeatherToCloudy() {
    SwitchOn(WeatherType::CLOUDY);
}
void Weather_Controller::ChangeWeatherToRain() {
    SwitchOn(WeatherType::RAIN);
}
void Weather_Controller::ChangeWeatherToThunderstorm() {
    SwitchOn(WeatherType::THUNDERSTORM);
}
void Weather_Controller::ChangeWeatherToSnow() {
    SwitchOn(WeatherType::SNOW);
}

void Weather_Controller::UseWeatherTypeDebug(int WeatherType) {
    if (WeatherType == 0) return;
    _iNewWeather = WeatherType;
    _bStartWeatherChange = true;
}

void Weather_Controller::UpdateAllWeather(float sunIntensity, const glm::vec4& sunLightColor,
                                          float moonIntensity, const glm::vec4& moonLightColor,
                                          const glm::vec4& skyTint, const glm::vec4& skyGround,
                                          const glm::vec4& cloudColor, float fogDensity,
                                          const glm::vec4& fogColor, float fadeTime) {
    // A fade time of zero (or less) jumps to the targets instead of dividing by it.
    const float f = fadeTime > 0.0f ? engine().time().deltaTime / fadeTime : 1.0f;
    if (ToD_Base* clock = gTimeOfDay ? gTimeOfDay->GetComponent<ToD_Base>() : nullptr) {
        if (engine::Light* sun = clock->lSun.get()) {
            sun->intensity = Lerp(sun->intensity, sunIntensity, f);
            sun->color = Lerp(sun->color, sunLightColor, f);
        }
        if (clock->_bUseMoon)
            if (engine::Light* moon = clock->lMoon.get()) {
                moon->intensity = Lerp(moon->intensity, moonIntensity, f);
                moon->color = Lerp(moon->color, moonLightColor, f);
            }
    }
    if (engine::Material* sky = engine::RenderSettings::skybox.get()) {
        if (_bUsingProceduralSkybox) {
            sky->SetColor("_SkyTint", Lerp(sky->GetColor("_SkyTint"), skyTint, f));
            sky->SetColor("_GroundColor", Lerp(sky->GetColor("_GroundColor"), skyGround, f));
        } else {
            sky->SetColor("_Tint", Lerp(sky->GetColor("_Tint"), skyTint, f));
        }
    }
    if (matClouds)
        matClouds->color = Lerp(matClouds->color, cloudColor, f);
    else
        engine::Log::Write("We have no cloud material attached to:" + gameObject().name);
    engine::RenderSettings::fogDensity = Lerp(engine::RenderSettings::fogDensity, fogDensity, f);
    engine::RenderSettings::fogColor = Lerp(engine::RenderSettings::fogColor, fogColor, f);
}

void Weather_Controller::SetEmission(engine::GameObject* obj, bool on) {
    if (!obj) return;
    if (auto* own = obj->GetComponent<engine::ParticleSystem>()) {
        if (own->emissionEnabled == on) return;
        own->SetEmission(on);
    }
    for (engine::Transform* child : obj->transform().children()) {
        auto* ps = child->gameObject().GetComponent<engine::ParticleSystem>();
        if (!ps) break;
        ps->SetEmission(on);
    }
}

void Weather_Controller::ActivateTimesetParticle(engine::GameObject* obj) {
    SetEmission(obj, true);
}

void Weather_Controller::DeactivateTimesetParticle(engine::GameObject* obj) {
    SetEmission(obj, false);
}
