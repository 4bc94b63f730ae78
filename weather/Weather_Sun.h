#pragma once

#include "weather/Weather_Base.h"

// The sun weather: sky, light and fog of its own, and an ambient sound on `_gSoundEffect`.
class Weather_Sun : public Weather_Base {
  public:
    engine::Handle<engine::GameObject> _gSoundEffect;

    void Init() override;
    void TurnOnSound(engine::GameObject* effectObject) override;
    void ExitWeatherEffect(engine::GameObject* effectObject) override;
    engine::GameObject* EffectObject() const override { return _gSoundEffect.get(); }
    WeatherType Kind() const override { return WeatherType::SUN; }
};
