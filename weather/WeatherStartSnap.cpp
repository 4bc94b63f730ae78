#include "weather/WeatherStartSnap.h"

#include "platform/scene/GameObject.h"
#include "weather/Weather_Base.h"
#include "weather/Weather_Controller.h"

void WeatherStartSnap::Update() {
    SetEnabled(false);
    const Weather_Controller* c = gameObject().GetComponent<Weather_Controller>();
    Weather_Base* kind = c ? c->KindComponent(int(c->en_CurrWeather)) : nullptr;
    if (!kind || !kind->enabled()) return;
    // A fade time of zero reaches the targets in one step.
    float* times[] = {&kind->_fFadeTime, &kind->_fSunriseFadeTime, &kind->_fDayFadeTime,
                      &kind->_fSunsetFadeTime, &kind->_fNightFadeTime};
    float saved[5];
    for (int i = 0; i < 5; ++i) saved[i] = *times[i], *times[i] = 0.0f;
    kind->UpdateWeather();
    for (int i = 0; i < 5; ++i) *times[i] = saved[i];
}
