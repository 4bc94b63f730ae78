#include "weather/Weather_Cloudy.h"

void Weather_Cloudy::Init() {
    Weather_Base::Init();
    if (_bUsingSound) TurnOnSound(_gSoundEffect.get());
}

void Weather_Cloudy::TurnOnSound(engine::GameObject* effectObject) {
    Weather_Base::TurnOnSound(effectObject);
    _bTurnOffSoundAtExit = true;
}

void Weather_Cloudy::ExitWeatherEffect(engine::GameObject* effectObject) {
    DeactivateAllTimesetParticles();
    if (_bTurnOffSoundAtExit) {
        if (_bUsingSound && _gSoundEffect) Weather_Base::ExitWeatherEffect(effectObject);
        _bTurnOffSoundAtExit = false;
    }
}
