#include "weather/Weather_Snow.h"

void Weather_Snow::TurnOnSnow() {
    TurnOnPrecipitation("We are missing snow particles on:" + gameObject().name);
}

void Weather_Snow::Init() {
    Weather_Base::Init();
    TurnOnSnow();
    StartEmission();
}
