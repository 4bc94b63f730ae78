#include "weather/Weather_Base.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "timeofday/ToD_Base.h"
#include "weather/Weather_Controller.h"
#include "weather/Weather_SoundFade.h"

const char* Weather_Base::CurrentKindName() const {
    return WeatherTypeName(clWeatherController ? clWeatherController->en_CurrWeather : Kind());
}

void Weather_Base::Start() {
    if (auto* c = gameObject().GetComponent<Weather_Controller>())
        clWeatherController = c->handle<Weather_Controller>();
    if (!_bUseMorningFog) _fFogMorningAmount = _fFogAmount;
    _fSoundVolumeIn = _fSoundVolumeOut = _fSoundVolume;
    StartKind();
    if (!_bUsingSound) return;
    engine::GameObject* s = EffectObject();
    if (!s || !_adAmbientSound)
        engine::Log::Write(
            std::string("There is no AMBIENT SOUND attached to the WeatherController "
                        "on type: ") +
            CurrentKindName() +
            " If you don't want to use Ambient sound on this weather type, set "
            "Using Ambient Sound to false!");
    if (!s) return;
    auto* source = s->GetComponent<engine::AudioSource>();
    if (!source) {
        source = s->AddComponent<engine::AudioSource>();
        engine::Log::Write("There was no AUDIOSOURCE on " + s->name + " this is now added");
    }
    _bGotAudioSource = true;
    source->clip = _adAmbientSound;
    source->volume = 0.0f;
    source->loop = true;
}

void Weather_Base::Update() {
    UpdateWeather();
    UpdateKind();
    if (_bUseInit) {
        _fInitTimerStart += engine().time().deltaTime;
        if (_fInitTimerStart >= _fInitTimerEnd) {
            Init();
            _fInitTimerStart = 0.0f;
            _bUseInit = false;
        }
    }
}

void Weather_Base::Init() {
    if (clWeatherController)
        clWeatherController->_fCurrTemp = engine().random().Range(_fLowestTemp, _fHighestTemp);
}

void Weather_Base::UpdateWeather() {
    if (_bUseDifferentFadeTimes)
        DifferentFadeTimes();
    else
        OneFadeTimeToRuleThemAll();
}

void Weather_Base::OneFadeTimeToRuleThemAll() {
    const float times[4] = {_fFadeTime, _fFadeTime, _fFadeTime, _fFadeTime};
    BlendTowardsPhase(times);
}

void Weather_Base::DifferentFadeTimes() {
    const float times[4] = {_fSunriseFadeTime, _fDayFadeTime, _fSunsetFadeTime, _fNightFadeTime};
    BlendTowardsPhase(times);
}

void Weather_Base::BlendTowardsPhase(const float fadeTimes[4]) {
    Weather_Controller* c = clWeatherController.get();
    if (!c || !c->gTimeOfDay) return;
    const ToD_Base* clock = c->gTimeOfDay->GetComponent<ToD_Base>();
    if (!clock) return;
    const Timeset phase = clock->Get_enCurrTimeset();
    const float fade = fadeTimes[int(phase)];
    switch (phase) {
        case Timeset::SUNRISE:
            c->UpdateAllWeather(_fSunrise_LightIntensity, _cSunrise_LightColor, 0.0f,
                                _cNight_MoonLightColor, _cSunrise_SkyTintColor,
                                _cSunrise_SkyGroundColor, _cCloudColor, _fFogMorningAmount,
                                _cFogColor, fade);
            c->DeactivateTimesetParticle(_pNightParticle.get());
            c->ActivateTimesetParticle(_pSunriseParticle.get());
            break;
        case Timeset::DAY:
            c->UpdateAllWeather(_fDay_LightIntensity, _cDay_LightColor, 0.0f,
                                _cNight_MoonLightColor, _cDay_SkyTintColor, _cDay_SkyGroundColor,
                                _cCloudColor, _fFogAmount, _cFogColor, fade);
            c->DeactivateTimesetParticle(_pSunriseParticle.get());
            c->ActivateTimesetParticle(_pDayParticle.get());
            break;
        case Timeset::SUNSET:
            c->UpdateAllWeather(_fSunset_LightIntensity, _cSunset_LightColor, 0.0f,
                                _cNight_MoonLightColor, _cSunset_SkyTintColor,
                                _cSunset_SkyGroundColor, _cCloudColor, _fFogAmount, _cFogColor,
                                fade);
            c->DeactivateTimesetParticle(_pDayParticle.get());
            c->ActivateTimesetParticle(_pSunsetParticle.get());
            break;
        case Timeset::NIGHT:
            c->UpdateAllWeather(_fNight_LightIntensity, _cNight_LightColor,
                                _fNight_MoonLightIntensity, _cNight_MoonLightColor,
                                _cNight_SkyTintColor, _cNight_SkyGroundColor, _cCloudColor,
                                _fFogAmount, _cFogColor, fade);
            c->DeactivateTimesetParticle(_pSunsetParticle.get());
            c->ActivateTimesetParticle(_pNightParticle.get());
            break;
    }
}

void Weather_Base::TurnOnSound(engine::GameObject* effectObject) {
    if (!effectObject) {
        engine::Log::Write(std::string("There is no sound effect object on weather type: ") +
                           CurrentKindName() +
                           " If you don't want to use sound on this weather type, set Using "
                           "Ambient Sound to false!");
        return;
    }
    auto* fade = effectObject->GetComponent<Weather_SoundFade>();
    if (!_bGotAudioSource) {
        engine::Log::Write("We got no audiosource for: " + effectObject->name);
        return;
    }
    if (!fade) {
        engine::Log::Write(effectObject->name +
                           " is missing the Weather_SoundFade component, we added it now");
        fade = effectObject->AddComponent<Weather_SoundFade>();
    }
    fade->StartFade(_fTimeToFadeSound, _fSoundVolumeIn, Weather_SoundFade::Fade::IN);
    if (auto* source = effectObject->GetComponent<engine::AudioSource>()) source->Play();
}

void Weather_Base::ExitWeatherEffect(engine::GameObject* effectObject) {
    auto* fade = effectObject ? effectObject->GetComponent<Weather_SoundFade>() : nullptr;
    if (fade && _bGotAudioSource)
        fade->StartFade(_fTimeToFadeSound, _fSoundVolumeOut, Weather_SoundFade::Fade::OUT);
    else
        engine::Log::Write((effectObject ? effectObject->name : std::string("(none)")) +
                           " is missing the Weather_SoundFade component!");
}

void Weather_Base::DeactivateAllTimesetParticles() {
    Weather_Controller* c = clWeatherController.get();
    if (!c) return;
    c->DeactivateTimesetParticle(_pSunriseParticle.get());
    c->DeactivateTimesetParticle(_pDayParticle.get());
    c->DeactivateTimesetParticle(_pSunsetParticle.get());
    c->DeactivateTimesetParticle(_pNightParticle.get());
}
