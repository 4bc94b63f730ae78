#pragma once

#include <string>

#include "weather/Weather_Base.h"

// What rain, snow and the thunderstorm share: an object of falling particles that also carries
// the ambient sound. It is activated when the kind initialises; on exit its emission stops at
// once and the object stays for `_fEndParticleTimerEnd` seconds so the last drops can land.
class Weather_Precipitation : public Weather_Base {
  public:
    float _fEndParticleTimerStart = 0.0f;
    float _fEndParticleTimerEnd = 5.0f;

    void TurnOnSound(engine::GameObject* effectObject) override;
    void ExitWeatherEffect(engine::GameObject* effectObject) override;

  protected:
    void StartKind() override;
    // Activates the precipitation object (and starts its sound) unless it is active already;
    // logs `missing` when there is none.
    void TurnOnPrecipitation(const std::string& missing);
    // Switches the falling particles on, when there is a precipitation object.
    void StartEmission();
    // Called in every exit frame while the precipitation object is still active.
    virtual void OnExitFrame() {}
};
