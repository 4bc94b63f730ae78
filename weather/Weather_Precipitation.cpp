#include "weather/Weather_Precipitation.h"

#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Engine.h"

void Weather_Precipitation::StartKind() {
    _fEndParticleTimerStart = 0.0f;
    _fEndParticleTimerEnd = 5.0f;
}

void Weather_Precipitation::StartEmission() {
    if (engine::GameObject* o = EffectObject())
        if (auto* ps = o->GetComponent<engine::ParticleSystem>()) ps->SetEmission(true);
}

void Weather_Precipitation::TurnOnPrecipitation(const std::string& missing) {
    engine::GameObject* o = EffectObject();
    if (!o) {
        engine::Log::Write(missing);
        return;
    }
    if (o->activeSelf()) return;
    o->SetActive(true);
    if (_bUsingSound) TurnOnSound(o);
}

void Weather_Precipitation::TurnOnSound(engine::GameObject* effectObject) {
    Weather_Base::TurnOnSound(effectObject);
    _bTurnOffSoundAtExit = true;
}

void Weather_Precipitation::ExitWeatherEffect(engine::GameObject* effectObject) {
    DeactivateAllTimesetParticles();
    if (!effectObject || !effectObject->activeSelf()) return;
    _fEndParticleTimerStart += engine().time().deltaTime;
    if (auto* ps = effectObject->GetComponent<engine::ParticleSystem>()) ps->SetEmission(false);
    OnExitFrame();
    if (_bTurnOffSoundAtExit) {
        if (_bUsingSound) Weather_Base::ExitWeatherEffect(effectObject);
        _bTurnOffSoundAtExit = false;
    }
    if (_fEndParticleTimerStart > _fEndParticleTimerEnd) {
        _fEndParticleTimerStart = 0.0f;
        effectObject->SetActive(false);
    }
}
