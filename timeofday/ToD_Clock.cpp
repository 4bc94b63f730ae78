#include "timeofday/ToD_Clock.h"

#include <cmath>

#include "timeofday/ToD_Base.h"

void ToD_Clock::Start() {
    if (gTimeOfDay)
        if (ToD_Base* base = gTimeOfDay->GetComponent<ToD_Base>())
            clToDBase = base->handle<ToD_Base>();
}

void ToD_Clock::Update() {
    if (!clToDBase) return;
    const float h = clToDBase->Get_fCurrentTimeOfDay() * 24.0f;
    if (tHourHand) tHourHand->transform().SetLocalEulerAngles({0.0f, 0.0f, h * fHoursToDegrees});
    if (tMinuteHand)
        tMinuteHand->transform().SetLocalEulerAngles(
            {0.0f, 0.0f, (h - std::floor(h)) * 60.0f * fMinutesToDegrees});
}
