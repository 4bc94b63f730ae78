#pragma once

#include "platform/scene/Component.h"

// Put after the weather kinds on the weather master: in its first frame it sets the sky, lights,
// clouds and fog straight to the values of the kind that has been switched on, instead of
// fading there from whatever the scene started with, so a world opens in its weather. Then it
// switches itself off.
class WeatherStartSnap : public engine::Component {
  public:
    void Update() override;
};
