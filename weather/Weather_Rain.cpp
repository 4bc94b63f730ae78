#include "weather/Weather_Rain.h"

void Weather_Rain::TurnOnRain() {
    TurnOnPrecipitation("We are missing rain particles on: " + gameObject().name +
                        " For weather type: RAIN");
}

void Weather_Rain::Init() {
    Weather_Base::Init();
    TurnOnRain();
    StartEmission();
}
