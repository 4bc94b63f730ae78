#include "scenes/WeatherSetup.h"

#include <memory>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/WeatherSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "scenes/CloudLayer.h"
#include "timeofday/ToD_Base.h"
#include "weather/CameraFollower.h"
#include "weather/ParticleDaylight.h"
#include "weather/WeatherStartSnap.h"
#include "weather/Weather_Cloudy.h"
#include "weather/Weather_Controller.h"
#include "weather/Weather_Debug.h"
#include "weather/Weather_Rain.h"
#include "weather/Weather_Snow.h"
#include "weather/Weather_SoundFade.h"
#include "weather/Weather_Sun.h"
#include "weather/Weather_Thunderstorm.h"

namespace {

using glm::vec4;

// How a kind looks in one phase of the day.
struct PhaseLook {
    float sun;
    vec4 sunColor;
    vec4 skyTint;  // 0.5 grey leaves the sky's own blue
};

// How a kind looks overall. The sky's ground colour is the fog's, a shade darker and bluer, so
// that below the horizon the distance reads as sea in haze.
struct KindLook {
    PhaseLook sunrise, day, sunset, night;
    float moon;
    vec4 moonColor;
    vec4 clouds;  // alpha: 0 clear, 1 scattered clouds, 2 overcast
    float fog;
    vec4 fogColor;
};

vec4 GroundFor(const vec4& fog) {
    const glm::vec3 sea(0.30f, 0.45f, 0.60f);
    return vec4(glm::mix(glm::vec3(fog), sea, 0.12f) * 0.96f, 1.0f);
}

// The sky tint whose horizon matches `fog` (the sky draws its horizon as a light blue scaled
// by (1 + 2 tint) / 2), each channel scaled by r, g, b to warm or cool it for the phase.
constexpr vec4 HorizonTint(const vec4& fog, float r, float g, float b) {
    return {(2.0f * fog.r / 0.72f - 1.0f) * 0.5f * r, (2.0f * fog.g / 0.84f - 1.0f) * 0.5f * g,
            (2.0f * fog.b / 0.98f - 1.0f) * 0.5f * b, 1.0f};
}

void Apply(Weather_Base& k, const KindLook& l) {
    k._fSunrise_LightIntensity = l.sunrise.sun;
    k._fDay_LightIntensity = l.day.sun;
    k._fSunset_LightIntensity = l.sunset.sun;
    k._fNight_LightIntensity = l.night.sun;
    k._cSunrise_LightColor = l.sunrise.sunColor;
    k._cDay_LightColor = l.day.sunColor;
    k._cSunset_LightColor = l.sunset.sunColor;
    k._cNight_LightColor = l.night.sunColor;
    k._fNight_MoonLightIntensity = l.moon;
    k._cNight_MoonLightColor = l.moonColor;
    k._cSunrise_SkyTintColor = l.sunrise.skyTint;
    k._cDay_SkyTintColor = l.day.skyTint;
    k._cSunset_SkyTintColor = l.sunset.skyTint;
    k._cNight_SkyTintColor = l.night.skyTint;
    k._cSunrise_SkyGroundColor = GroundFor(l.fogColor);
    k._cDay_SkyGroundColor = GroundFor(l.fogColor);
    k._cSunset_SkyGroundColor = GroundFor(l.fogColor);
    k._cNight_SkyGroundColor = GroundFor(l.fogColor);
    k._cCloudColor = l.clouds;
    k._fFogAmount = l.fog;
    k._cFogColor = l.fogColor;
}

const vec4 kMoon{0.55f, 0.6f, 0.8f, 1.0f};
const vec4 kNightSun{0.3f, 0.32f, 0.45f, 1.0f};

// Clear: warm mornings and evenings, a blue day, a clear moonlit night.
const KindLook kSun{{0.75f, {1.0f, 0.8f, 0.6f, 1}, {0.55f, 0.5f, 0.47f, 1}},
                    {1.0f, {1.0f, 0.96f, 0.88f, 1}, {0.5f, 0.5f, 0.5f, 1}},
                    {0.7f, {1.0f, 0.64f, 0.4f, 1}, {0.58f, 0.46f, 0.43f, 1}},
                    {0.05f, kNightSun, {0.36f, 0.4f, 0.52f, 1}},
                    0.35f,
                    kMoon,
                    {1.0f, 1.0f, 1.0f, 0.8f},
                    0.008f,
                    {0.74f, 0.85f, 0.97f, 1}};
constexpr vec4 kCloudyFog{0.76f, 0.79f, 0.83f, 1};
constexpr vec4 kRainFog{0.6f, 0.64f, 0.68f, 1};
constexpr vec4 kStormFog{0.5f, 0.53f, 0.58f, 1};
constexpr vec4 kSnowFog{0.86f, 0.88f, 0.92f, 1};

// Overcast: the light flatter and greyer, the sky's blue washed out.
const KindLook kCloudy{
    {0.55f, {0.95f, 0.85f, 0.75f, 1}, HorizonTint(kCloudyFog, 1.1f, 0.98f, 0.9f)},
    {0.72f, {0.9f, 0.92f, 0.95f, 1}, HorizonTint(kCloudyFog, 1.0f, 1.0f, 1.0f)},
    {0.5f, {0.95f, 0.75f, 0.6f, 1}, HorizonTint(kCloudyFog, 1.15f, 0.94f, 0.86f)},
    {0.05f, kNightSun, HorizonTint(kCloudyFog, 0.6f, 0.62f, 0.75f)},
    0.2f,
    kMoon,
    {0.86f, 0.87f, 0.9f, 1.9f},
    0.012f,
    kCloudyFog};
// Rain: darker grey, denser haze.
const KindLook kRain{{0.5f, {0.85f, 0.8f, 0.75f, 1}, HorizonTint(kRainFog, 1.1f, 0.98f, 0.9f)},
                     {0.66f, {0.82f, 0.86f, 0.92f, 1}, HorizonTint(kRainFog, 1.0f, 1.0f, 1.0f)},
                     {0.48f, {0.85f, 0.75f, 0.65f, 1}, HorizonTint(kRainFog, 1.15f, 0.94f, 0.86f)},
                     {0.05f, kNightSun, HorizonTint(kRainFog, 0.6f, 0.62f, 0.75f)},
                     0.12f,
                     kMoon,
                     {0.6f, 0.62f, 0.66f, 2.0f},
                     0.02f,
                     kRainFog};
// Thunderstorm: a dark, heavy sky close overhead.
const KindLook kStorm{{0.42f, {0.75f, 0.72f, 0.7f, 1}, HorizonTint(kStormFog, 1.1f, 0.98f, 0.9f)},
                      {0.56f, {0.75f, 0.77f, 0.85f, 1}, HorizonTint(kStormFog, 1.0f, 1.0f, 1.0f)},
                      {0.4f, {0.75f, 0.65f, 0.6f, 1}, HorizonTint(kStormFog, 1.15f, 0.94f, 0.86f)},
                      {0.05f, kNightSun, HorizonTint(kStormFog, 0.6f, 0.62f, 0.75f)},
                      0.08f,
                      kMoon,
                      {0.4f, 0.41f, 0.45f, 2.0f},
                      0.026f,
                      kStormFog};
// Snow: pale and bright, a white haze.
const KindLook kSnow{{0.6f, {1.0f, 0.9f, 0.85f, 1}, HorizonTint(kSnowFog, 1.1f, 0.98f, 0.9f)},
                     {0.8f, {0.95f, 0.97f, 1.0f, 1}, HorizonTint(kSnowFog, 1.0f, 1.0f, 1.0f)},
                     {0.55f, {1.0f, 0.82f, 0.75f, 1}, HorizonTint(kSnowFog, 1.15f, 0.94f, 0.86f)},
                     {0.05f, kNightSun, HorizonTint(kSnowFog, 0.6f, 0.62f, 0.75f)},
                     0.28f,
                     kMoon,
                     {0.92f, 0.93f, 0.96f, 1.85f},
                     0.022f,
                     kSnowFog};

engine::GameObject* SoundObject(engine::Scene& scene, const char* name) {
    engine::GameObject* o = scene.Create(name);
    o->AddComponent<engine::AudioSource>();
    o->AddComponent<Weather_SoundFade>();
    return o;
}

// Falling rain or snow in a box over the camera; starts inactive, the weather switches it on.
engine::GameObject* Precipitation(engine::Scene& scene, const char* name, float height) {
    engine::GameObject* o = SoundObject(scene, name);
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->SetEmission(false);
    o->AddComponent<CameraFollower>()->offset = {0.0f, height, 0.0f};
    o->SetActive(false);
    return o;
}

void RainDrops(engine::ParticleSystem& ps, float rate, float speed, const glm::vec3& direction) {
    ps.rateOverTime = rate;
    ps.startLifetime = 22.0f / speed;
    ps.startSpeed = speed;
    ps.startSize = 0.035f;
    ps.startColor = {0.75f, 0.8f, 0.9f, 0.5f};
    ps.stretch = 0.045f;
    ps.direction = glm::normalize(direction);
    ps.spread = 0.4f;
    ps.shapeSize = {36.0f, 0.0f, 36.0f};
    ps.maxParticles = int(rate * ps.startLifetime * 1.2f);
    ps.gameObject().AddComponent<ParticleDaylight>()->color = ps.startColor;
}

// A phase's drifting specks around the player: dust in the light of day, fireflies at night.
engine::GameObject* Specks(engine::Scene& scene, const char* name, const vec4& color, float size) {
    engine::GameObject* o = scene.Create(name);
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->SetEmission(false);
    ps->rateOverTime = 6.0f;
    ps->startLifetime = 7.0f;
    ps->startSpeed = 0.25f;
    ps->startSize = size;
    ps->startColor = color;
    ps->direction = {0.0f, 1.0f, 0.0f};
    ps->spread = 0.6f;
    ps->shapeSize = {18.0f, 3.0f, 18.0f};
    ps->maxParticles = 60;
    o->AddComponent<CameraFollower>()->offset = {0.0f, 0.5f, 0.0f};
    return o;
}

template <class Kind>
Kind* AddKind(engine::GameObject& master, const KindLook& look,
              std::shared_ptr<engine::AudioClip> sound, float volume) {
    Kind* k = master.AddComponent<Kind>();
    Apply(*k, look);
    k->_bUsingSound = true;
    k->_adAmbientSound = std::move(sound);
    k->_fSoundVolume = volume;
    k->SetEnabled(false);  // the controller switches one on
    return k;
}

}  // namespace

engine::GameObject* WeatherSetup::Create(engine::Scene& scene, ToD_Base& clock) {
    engine::GameObject* master = scene.Create("WeatherMaster");
    clock.gWeatherMaster = master->handle();

    auto clouds = CloudLayer::MakeMaterial();
    clouds->color = kSun.clouds;
    CloudLayer::Create(scene, clouds);

    engine::GameObject* birds = SoundObject(scene, "Birds");
    engine::GameObject* wind = SoundObject(scene, "Wind");
    engine::GameObject* rain = Precipitation(scene, "Rain", 18.0f);
    RainDrops(*rain->GetComponent<engine::ParticleSystem>(), 1400.0f, 20.0f, {0, -1, 0});
    engine::GameObject* downpour = Precipitation(scene, "Storm Rain", 18.0f);
    RainDrops(*downpour->GetComponent<engine::ParticleSystem>(), 2400.0f, 26.0f,
              {0.25f, -1.0f, 0.1f});
    engine::GameObject* snow = Precipitation(scene, "Snow", 14.0f);
    {
        auto* ps = snow->GetComponent<engine::ParticleSystem>();
        ps->rateOverTime = 450.0f;
        ps->startLifetime = 9.0f;
        ps->startSpeed = 1.6f;
        ps->startSize = 0.09f;
        ps->startColor = {1.0f, 1.0f, 1.0f, 0.9f};
        ps->direction = {0.1f, -1.0f, 0.05f};
        ps->spread = 0.6f;
        ps->shapeSize = {40.0f, 0.0f, 40.0f};
        ps->maxParticles = 4500;
        snow->AddComponent<ParticleDaylight>()->color = ps->startColor;
    }
    engine::GameObject* dust = Specks(scene, "Dust Motes", {1.0f, 0.95f, 0.8f, 0.45f}, 0.03f);
    dust->AddComponent<ParticleDaylight>()->color = {1.0f, 0.95f, 0.8f, 0.45f};
    engine::GameObject* fireflies = Specks(scene, "Fireflies", {0.8f, 1.0f, 0.4f, 0.9f}, 0.06f);

    auto* controller = master->AddComponent<Weather_Controller>();
    controller->gTimeOfDay = clock.gameObject().handle();
    controller->matClouds = clouds;
    controller->matSkybox = engine::RenderSettings::skybox;
    controller->_bUsingProceduralSkybox =
        engine::RenderSettings::skybox &&
        engine::RenderSettings::skybox->shader == "Skybox/Procedural";
    controller->en_CurrWeather = startKind.value_or(WeatherType::RANDOM);

    auto* sun = AddKind<Weather_Sun>(*master, kSun, WeatherSounds::Birds(), 0.6f);
    sun->_gSoundEffect = birds->handle();
    auto* cloudy = AddKind<Weather_Cloudy>(*master, kCloudy, WeatherSounds::Wind(), 0.7f);
    cloudy->_gSoundEffect = wind->handle();
    for (Weather_Base* k : {static_cast<Weather_Base*>(sun), static_cast<Weather_Base*>(cloudy)}) {
        k->_pSunriseParticle = dust->handle();
        k->_pDayParticle = dust->handle();
        k->_pSunsetParticle = fireflies->handle();
        k->_pNightParticle = fireflies->handle();
    }
    sun->_bUseMorningFog = true;
    sun->_fFogMorningAmount = 0.016f;  // a light mist at sunrise
    auto* wet = AddKind<Weather_Rain>(*master, kRain, WeatherSounds::Rain(), 0.8f);
    wet->_gPartRain = rain->handle();
    auto* storm = AddKind<Weather_Thunderstorm>(*master, kStorm, WeatherSounds::Downpour(), 0.9f);
    storm->_gPartRain = downpour->handle();
    storm->_adThunderSound = WeatherSounds::Thunder();
    storm->_fLightningIntensity = 1.8f;
    auto* cold = AddKind<Weather_Snow>(*master, kSnow, WeatherSounds::SnowWind(), 0.6f);
    cold->_gPartSnow = snow->handle();
    cold->_fLowestTemp = -12.0f;
    cold->_fHighestTemp = -1.0f;
    wet->_fLowestTemp = 6.0f;
    wet->_fHighestTemp = 18.0f;
    storm->_fLowestTemp = 14.0f;
    storm->_fHighestTemp = 28.0f;
    sun->_fLowestTemp = 16.0f;

    master->AddComponent<WeatherStartSnap>();
    master->AddComponent<Weather_Debug>();
    return master;
}

void WeatherSetup::RegisterReport(engine::Engine& engine) {
    engine::Engine* e = &engine;
    engine.SetReportField("weather", [e] {
        const auto* c = e->scene().FindObjectOfType<Weather_Controller>(true);
        return std::string(c ? WeatherKindName(c->en_CurrWeather) : "none");
    });
}
