#pragma once

#include "weather/Weather_Precipitation.h"

// Rain: its sky, light and fog, and the falling rain on `_gPartRain` with its sound.
class Weather_Rain : public Weather_Precipitation {
  public:
    engine::Handle<engine::GameObject> _gPartRain;

    void Init() override;
    void TurnOnRain();
    engine::GameObject* EffectObject() const override { return _gPartRain.get(); }
    WeatherType Kind() const override { return WeatherType::RAIN; }
};
