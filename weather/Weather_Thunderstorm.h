#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Routine.h"
#include "weather/Weather_Precipitation.h"

// A thunderstorm: heavy rain on `_gPartRain` and lightning. Each initialisation makes the
// "ThunderLighting" object, a point light with a sound source that flashes with thunder at
// random intervals; the exit destroys it.
class Weather_Thunderstorm : public Weather_Precipitation {
  public:
    engine::Handle<engine::GameObject> _gPartRain;
    engine::Handle<engine::GameObject> _gLighting;
    float _fTimerForNextLighting = 0.0f;
    float _fTimeForNextLighting = 0.0f;
    float _fRandomThunderTimeMin = 30.0f;
    float _fRandomThunderTimeMax = 240.0f;
    float _fLightningIntensity = 5.0f;
    // With flashes reduced the bolt only brightens the world a little: its light adds at most
    // this to a surface's light (full daylight is about 1), never a white screen.
    static constexpr float kReducedLightningIntensity = 0.15f;
    float _fLightningRange = 500.0f;
    float _fTimeBeforeLightningLightTurnsOff = 0.4f;
    std::shared_ptr<engine::AudioClip> _adThunderSound;
    float _fLightningVolume = 1.0f;
    float _fLightningRangeFromWeatherMasterMin = 10.0f;
    float _fLightningRangeFromWeatherMasterMax = 10.0f;
    float _fLightningHeight = 50.0f;

    void Init() override;
    void TurnOnRain();
    void UpdateThunder();
    void Lightning();
    engine::Routine ControlLightingLightOnOff();
    engine::GameObject* EffectObject() const override { return _gPartRain.get(); }
    WeatherType Kind() const override { return WeatherType::THUNDERSTORM; }

  protected:
    void UpdateKind() override { UpdateThunder(); }
    void OnExitFrame() override;
};
