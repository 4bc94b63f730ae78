#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "weather/WeatherType.h"

class Weather_Controller;

// What every weather kind shares: its sky colours, light and fog for each phase of the day, the
// particle effect of each phase, an ambient sound that fades in and out, and the delay before the
// kind initialises once the controller has switched it on. A kind stays disabled until then.
class Weather_Base : public engine::Component {
  public:
    static constexpr glm::vec4 kYellow{1.0f, 0.921569f, 0.0156863f, 1.0f};
    static constexpr glm::vec4 kCyan{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

    engine::Handle<Weather_Controller> clWeatherController;
    bool _bUseDifferentFadeTimes = false;
    float _fFadeTime = 5.0f;
    float _fSunriseFadeTime = 5.0f;
    float _fDayFadeTime = 5.0f;
    float _fSunsetFadeTime = 5.0f;
    float _fNightFadeTime = 5.0f;
    bool _bUseInit = false;
    float _fInitTimerStart = 0.0f;
    float _fInitTimerEnd = 5.0f;
    bool _bGotAudioSource = false;
    bool _bUsingSound = false;
    std::shared_ptr<engine::AudioClip> _adAmbientSound;
    bool _bTurnOffSoundAtExit = false;
    float _fSoundVolume = 1.0f;
    float _fSoundVolumeIn = 1.0f;
    float _fSoundVolumeOut = 1.0f;
    float _fTimeToFadeSound = 5.0f;
    float _fLowestTemp = 0.0f;
    float _fHighestTemp = 30.0f;
    float _fSunrise_LightIntensity = 0.5f;
    float _fDay_LightIntensity = 1.0f;
    float _fSunset_LightIntensity = 0.5f;
    float _fNight_LightIntensity = 0.3f;
    glm::vec4 _cSunrise_LightColor = kYellow;
    glm::vec4 _cDay_LightColor = kCyan;
    glm::vec4 _cSunset_LightColor = kRed;
    glm::vec4 _cNight_LightColor = kGrey;
    float _fNight_MoonLightIntensity = 0.5f;
    glm::vec4 _cNight_MoonLightColor = kGrey;
    glm::vec4 _cSunrise_SkyTintColor = kYellow;
    glm::vec4 _cDay_SkyTintColor = kCyan;
    glm::vec4 _cSunset_SkyTintColor = kRed;
    glm::vec4 _cNight_SkyTintColor = kGrey;
    glm::vec4 _cSunrise_SkyGroundColor = kYellow;
    glm::vec4 _cDay_SkyGroundColor = kCyan;
    glm::vec4 _cSunset_SkyGroundColor = kRed;
    glm::vec4 _cNight_SkyGroundColor = kGrey;
    glm::vec4 _cCloudColor = kWhite;
    float _fFogAmount = 0.05f;
    float _fFogMorningAmount = 0.05f;
    bool _bUseMorningFog = false;
    glm::vec4 _cFogColor = kWhite;
    engine::Handle<engine::GameObject> _pSunriseParticle;
    engine::Handle<engine::GameObject> _pDayParticle;
    engine::Handle<engine::GameObject> _pSunsetParticle;
    engine::Handle<engine::GameObject> _pNightParticle;

    virtual void Init();
    virtual void UpdateWeather();
    virtual void TurnOnSound(engine::GameObject* effectObject);
    virtual void ExitWeatherEffect(engine::GameObject* effectObject);

    // The object the controller hands to ExitWeatherEffect: the one carrying the ambient sound
    // (and, for rain, snow and thunderstorm, the falling particles).
    virtual engine::GameObject* EffectObject() const = 0;
    virtual WeatherType Kind() const = 0;

    void Start() override;
    void Update() override;

    void OneFadeTimeToRuleThemAll();
    void DifferentFadeTimes();

  protected:
    // Extra per-frame work of a kind (the thunderstorm's flash timer), after the sky blending.
    virtual void UpdateKind() {}
    // Extra start-up of a kind, before its sound is set up.
    virtual void StartKind() {}
    // Switches all four phase particle effects off.
    void DeactivateAllTimesetParticles();
    // Blends towards the values of the current phase with the given fade time per phase.
    void BlendTowardsPhase(const float fadeTimes[4]);
    const char* CurrentKindName() const;
};
