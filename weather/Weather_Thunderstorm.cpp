#include "weather/Weather_Thunderstorm.h"

#include <algorithm>

#include "options/Options.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Light.h"

void Weather_Thunderstorm::TurnOnRain() {
    TurnOnPrecipitation("We are missing rain particles on: " + gameObject().name +
                        " For weather type: THUNDERSTORM");
}

void Weather_Thunderstorm::Init() {
    Weather_Base::Init();
    TurnOnRain();
    StartEmission();
    engine::GameObject* flash = gameObject().scene().Create("ThunderLighting");
    auto* light = flash->AddComponent<engine::Light>();
    light->type = engine::Light::Type::Point;
    light->range = _fLightningRange;
    light->intensity = 0.0f;
    flash->AddComponent<engine::AudioSource>();
    _gLighting = flash->handle();
    _fTimerForNextLighting = 0.0f;
    _fTimeForNextLighting = engine().random().Range(_fRandomThunderTimeMin, _fRandomThunderTimeMax);
}

void Weather_Thunderstorm::UpdateThunder() {
    _fTimerForNextLighting += engine().time().deltaTime;
    if (_fTimerForNextLighting >= _fTimeForNextLighting) Lightning();
}

void Weather_Thunderstorm::Lightning() {
    engine::GameObject* flash = _gLighting.get();
    if (!flash) return;
    engine::Random& random = engine().random();
    const float x =
        random.Range(_fLightningRangeFromWeatherMasterMin, _fLightningRangeFromWeatherMasterMax);
    const float z =
        random.Range(_fLightningRangeFromWeatherMasterMin, _fLightningRangeFromWeatherMasterMax);
    flash->transform().SetPosition({x, _fLightningHeight, z});
    if (_bUsingSound) {
        if (_adThunderSound) {
            if (auto* source = flash->GetComponent<engine::AudioSource>()) {
                source->clip = _adThunderSound;
                source->Play();
            }
        } else {
            engine::Log::Write("You have no thunder sound attached to: " + gameObject().name +
                               " Is this by choice?");
        }
    }
    StartRoutine(ControlLightingLightOnOff());
    _fTimerForNextLighting = 0.0f;
    _fTimeForNextLighting = random.Range(_fRandomThunderTimeMin, _fRandomThunderTimeMax);
}

engine::Routine Weather_Thunderstorm::ControlLightingLightOnOff() {
    engine::Handle<engine::GameObject> flash = _gLighting;
    if (auto* light = flash ? flash->GetComponent<engine::Light>() : nullptr)
        light->intensity = Options::ReduceFlashes()
                               ? std::min(_fLightningIntensity, kReducedLightningIntensity)
                               : _fLightningIntensity;
    else
        co_return;
    co_await engine::WaitForSeconds{_fTimeBeforeLightningLightTurnsOff};
    if (auto* light = flash ? flash->GetComponent<engine::Light>() : nullptr)
        light->intensity = 0.0f;
    else
        co_return;
    co_await engine::NextFrame{};
}

void Weather_Thunderstorm::OnExitFrame() {
    _fTimerForNextLighting = 0.0f;
    _fTimeForNextLighting = 0.0f;
    if (engine::GameObject* flash = _gLighting.get()) gameObject().scene().Destroy(flash);
    _gLighting = {};
}
