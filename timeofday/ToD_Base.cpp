#include "timeofday/ToD_Base.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/runtime/Engine.h"
#include "platform/scene/Transform.h"
#include "shared/SharedState.h"

void ToD_Base::Start() {
    day_night = false;
    _fStartingHour = _fCurrentTimeOfDay = float(_iStartHour) * ONEHOURLENGTH;
    _fStartingSunrise = float(_iSunriseStart) * ONEHOURLENGTH;
    _fStartingDay = float(_iDayStart) * ONEHOURLENGTH;
    _fStartingSunset = float(_iSunsetStart) * ONEHOURLENGTH;
    _fStartingNight = float(_iNightStart) * ONEHOURLENGTH;
    _iAmountOfDaysPlayed = 0;
    _fCurrentHour = 0.0f;
    _fCurrentMinute = 0.0f;
    engine().SetDebugLine("time of day", [clock = handle<ToD_Base>()]() -> std::string {
        if (!clock) return "-";
        char buf[64];
        std::snprintf(buf, sizeof buf, "%02d:%02d %s, day %d",
                      int(clock->_fCurrentTimeOfDay * 24.0f),
                      int(clock->_fCurrentTimeOfDay * 1440.0f) % 60,
                      TimesetName(clock->enCurrTimeset), clock->_iAmountOfDaysPlayed);
        return buf;
    });
}

void ToD_Base::OnDestroy() {
    engine().RemoveDebugLine("time of day");
}

void ToD_Base::Update() {
    // Sun, moon and phase follow the time this frame began with; the clock moves on afterwards.
    UpdateSunAndMoon();
    UpdateTimeset();

    _fCurrentTimeOfDay += _fTimeMultiplier * (engine().time().deltaTime / _fSecondInAFullDay);
    _fCurrentHour = _fCurrentTimeOfDay * 24.0f;
    _fCurrentMinute = (_fCurrentHour - std::floor(_fCurrentHour)) * 60.0f;

    if (_fCurrentTimeOfDay >= 1.0f) {
        _fCurrentTimeOfDay = 0.0f;
        ++_iAmountOfDaysPlayed;
        if (_bUseWeather && gWeatherMaster) gWeatherMaster->SendMessage("OnDayPassed");
    }
}

void ToD_Base::UpdateSunAndMoon() {
    const float t = _fCurrentTimeOfDay;
    if (lSun) lSun->transform().SetLocalEulerAngles({t * 360.0f - 90.0f, 170.0f, 0.0f});
    if (_bUseMoon && lMoon)
        lMoon->transform().SetLocalEulerAngles({t * 360.0f - 270.0f, 170.0f, 0.0f});
}

void ToD_Base::UpdateTimeset() {
    const float t = _fCurrentTimeOfDay;
    if (t >= _fStartingSunrise && t <= _fStartingDay && enCurrTimeset != Timeset::SUNRISE) {
        day_night = true;
        enCurrTimeset = Timeset::SUNRISE;
    } else if (t >= _fStartingDay && t <= _fStartingSunset && enCurrTimeset != Timeset::DAY) {
        enCurrTimeset = Timeset::DAY;
    } else if (t >= _fStartingSunset && t <= _fStartingNight && enCurrTimeset != Timeset::SUNSET) {
        enCurrTimeset = Timeset::SUNSET;
    } else if ((t >= _fStartingNight || t <= _fStartingSunrise) &&
               enCurrTimeset != Timeset::NIGHT) {
        if (day_night) {
            SharedState::zombies.night = true;
            day_night = false;
        }
        enCurrTimeset = Timeset::NIGHT;
    }
}
