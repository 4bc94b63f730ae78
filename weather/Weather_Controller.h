#pragma once

#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/Handle.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "weather/WeatherType.h"

class Weather_Base;

// Keeps the current weather kind on the weather master object, counts the game days the clock
// announces ("OnDayPassed"), draws a new kind after a number of days and carries a change out:
// the old kind runs its exit step for `_fTimeChangeWeatherEnd` seconds, then the new one is
// switched on. The enabled kind drives the sky through UpdateAllWeather every frame.
class Weather_Controller : public engine::Component {
  public:
    bool _bChangeWeather = false;
    int _iNewWeather = 0;
    bool _bStartWeatherChange = false;
    float _fTimeChangeWeatherStart = 0.0f;
    float _fTimeChangeWeatherEnd = 5.0f;
    bool _bUsingProceduralSkybox = false;
    bool _bUseSun = true;
    bool _bUseCloudy = true;
    bool _bUseRain = true;
    bool _bUseThunderstorm = true;
    bool _bUseSnow = true;
    bool _bUseRandomWeather = true;
    bool _bUseRandomDaysWeather = false;
    int _iAmountOfDaysToNewWeather = 0;
    int _iAmountOfDaysSinceLastWeather = 0;
    int _iChangeWeatherAfterDays = 4;
    int _iMinAmountOfDaysToNewWeather = 1;
    int _iMaxAmountOfDaysToNewWeather = 10;
    float _fCurrTemp = 0.0f;
    engine::Handle<engine::GameObject> gTimeOfDay;
    std::shared_ptr<engine::Material> matClouds;
    std::shared_ptr<engine::Material> matSkybox;
    WeatherType en_CurrWeather = WeatherType::RANDOM;
    WeatherType en_LastWeather = WeatherType::RANDOM;

    void Start() override;
    void Update() override;
    void OnMessage(std::string_view name) override;

    void PickRandomWeather();
    void CheckIfWeatherTypeIsOn(int NewWeatherType);
    void ExitCurrentWeather(int NewWeatherType);
    void EnterNewWeather(int NewWeather);
    void ChangeWeatherToSun();
    void ChangeWeatherToCloudy();
    void ChangeWeatherToRain();
    void ChangeWeatherToThunderstorm();
    void ChangeWeatherToSnow();
    void UseWeatherTypeDebug(int WeatherType);
    void UpdateAllWeather(float sunIntensity, const glm::vec4& sunLightColor, float moonIntensity,
                          const glm::vec4& moonLightColor, const glm::vec4& skyTint,
                          const glm::vec4& skyGround, const glm::vec4& cloudColor, float fogDensity,
                          const glm::vec4& fogColor, float fadeTime);
    void ActivateTimesetParticle(engine::GameObject* obj);
    void DeactivateTimesetParticle(engine::GameObject* obj);

    // The component of kind 1 to 5 on this object; none for other values or when it is missing.
    Weather_Base* KindComponent(int kind) const;
    // Whether kind 1 to 5 may be drawn.
    bool IsKindOn(int kind) const;

    bool& GetSet_bUsingProceduralSkybox() { return _bUsingProceduralSkybox; }
    bool& GetSet_bUseSun() { return _bUseSun; }
    bool& GetSet_bUseCloudy() { return _bUseCloudy; }
    bool& GetSet_bUseRain() { return _bUseRain; }
    bool& GetSet_bUseThunderstorm() { return _bUseThunderstorm; }
    bool& GetSet_bUseSnow() { return _bUseSnow; }
    bool& GetSet_bUseRandomWeather() { return _bUseRandomWeather; }
    bool& GetSet_bUseRandomDaysWeather() { return _bUseRandomDaysWeather; }
    int& GetSet_iAmountOfDaysSinceLastWeather() { return _iAmountOfDaysSinceLastWeather; }
    int& GetSet_iChangeWeatherAfterDays() { return _iChangeWeatherAfterDays; }
    int& GetSet_iMinAmountOfDaysToNewWeather() { return _iMinAmountOfDaysToNewWeather; }
    int& GetSet_iMaxAmountOfDaysToNewWeather() { return _iMaxAmountOfDaysToNewWeather; }
    int& GetSet_iNewWeather() { return _iNewWeather; }
    float& GetSet_fTimeChangeWeatherEnd() { return _fTimeChangeWeatherEnd; }
    float& GetSet_fCurrTemp() { return _fCurrTemp; }
    engine::Handle<engine::GameObject>& GetSet_gTimeOfDay() { return gTimeOfDay; }
    std::shared_ptr<engine::Material>& GetSet_matClouds() { return matClouds; }
    std::shared_ptr<engine::Material>& GetSet_matSkybox() { return matSkybox; }
    WeatherType& GetSet_en_CurrWeather() { return en_CurrWeather; }
    WeatherType& GetSet_en_LastWeather() { return en_LastWeather; }
    bool Get_bChangeWeather() const { return _bChangeWeather; }
    bool Get_bStartWeatherChange() const { return _bStartWeatherChange; }
    float Get_fTimeChangeWeatherStart() const { return _fTimeChangeWeatherStart; }
    int Get_iAmountOfDaysToNewWeather() const { return _iAmountOfDaysToNewWeather; }

  private:
    int DrawDayCount();
    void SwitchOn(WeatherType kind);
    static void SetEmission(engine::GameObject* obj, bool on);
};
