#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Light.h"
#include "timeofday/Timeset.h"

// The game clock: the fraction of the day advancing with frame time, the sun and moon turned from
// it, the days played and the phase of the day. The first nightfall after a sunrise raises the
// zombie spawner's night flag; every completed day is announced to the weather master object
// with the message "OnDayPassed".
class ToD_Base : public engine::Component {
  public:
    static constexpr float ONEHOURLENGTH = 0.0416666679f;

    bool day_night = false;
    bool _bUseMoon = true;
    bool _bUseWeather = true;
    float _fSecondInAFullDay = 60.0f;
    float _fTimeMultiplier = 1.0f;
    float _fCurrentTimeOfDay = 0.0f;
    // The game starts in the morning; the phases run 05-08 sunrise, 08-18 day, 18-21 sunset,
    // 21-05 night.
    int _iStartHour = 9;
    float _fStartingHour = 0.0f;
    int _iSunriseStart = 5;
    int _iDayStart = 8;
    int _iSunsetStart = 18;
    int _iNightStart = 21;
    float _fStartingSunrise = 0.0f;
    float _fStartingDay = 0.0f;
    float _fStartingSunset = 0.0f;
    float _fStartingNight = 0.0f;
    float _fCurrentHour = 0.0f;
    float _fCurrentMinute = 0.0f;
    int _iAmountOfDaysPlayed = 0;
    engine::Handle<engine::GameObject> gWeatherMaster;
    engine::Handle<engine::Light> lSun;
    engine::Handle<engine::Light> lMoon;
    Timeset enCurrTimeset = Timeset::SUNRISE;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool& GetSet_bUseMoon() { return _bUseMoon; }
    bool& GetSet_bUseWeather() { return _bUseWeather; }
    float& GetSet_fSecondInAFullDay() { return _fSecondInAFullDay; }
    float& GetSet_fTimeMultiplier() { return _fTimeMultiplier; }
    int& GetSet_iStartHour() { return _iStartHour; }
    int& GetSet_iSunriseStart() { return _iSunriseStart; }
    int& GetSet_iDayStart() { return _iDayStart; }
    int& GetSet_iSunsetStart() { return _iSunsetStart; }
    int& GetSet_iNightStart() { return _iNightStart; }
    float Get_fCurrentTimeOfDay() const { return _fCurrentTimeOfDay; }
    float Get_fCurrentHour() const { return _fCurrentHour; }
    float Get_fCurrentMinute() const { return _fCurrentMinute; }
    int Get_iAmountOfDaysPlayed() const { return _iAmountOfDaysPlayed; }
    Timeset Get_enCurrTimeset() const { return enCurrTimeset; }
    void SetCurrentTimeset(Timeset t) { enCurrTimeset = t; }

  private:
    void UpdateSunAndMoon();
    void UpdateTimeset();
};
