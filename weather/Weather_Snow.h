#pragma once

#include "weather/Weather_Precipitation.h"

// Snow: its sky, light and fog, and the falling snow on `_gPartSnow` with its sound.
class Weather_Snow : public Weather_Precipitation {
  public:
    engine::Handle<engine::GameObject> _gPartSnow;

    void Init() override;
    void TurnOnSnow();
    engine::GameObject* EffectObject() const override { return _gPartSnow.get(); }
    WeatherType Kind() const override { return WeatherType::SNOW; }
};
