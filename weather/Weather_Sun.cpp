#include "weather/Weather_Sun.h"

void Weather_Sun::Init() {
    Weather_Base::Init();
    if (_bUsingSound) TurnOnSound(_gSoundEffect.get());
}

void Weather_Sun::TurnOnSound(engine::GameObject* effectObject) {
    Weather_Base::TurnOnSound(effectObject);
    _bTurnOffSoundAtExit = true;
}

void Weather_Sun::ExitWeatherEffect(engine::GameObject* effectObject) {
    DeactivateAllTimesetParticles();
    if (_bTurnOffSoundAtExit) {
        if (_bUsingSound && _gSoundEffect) Weather_Base::ExitWeatherEffect(effectObject);
        _bTurnOffSoundAtExit = false;
    }
}
