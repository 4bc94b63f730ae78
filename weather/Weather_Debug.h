#pragma once

#include <memory>

#include "platform/core/Handle.h"
#include "platform/gui/GUISkin.h"
#include "platform/scene/Component.h"

class Weather_Controller;

// On-screen readout of the weather controller with keys that force changes. O shows or hides
// it; while it is shown, H shows the key help, and with the help shown 1 asks for a random
// change and 2 to 6 change to sun, cloudy, rain, thunderstorm and snow.
class Weather_Debug : public engine::Component {
  public:
    engine::Handle<Weather_Controller> _clWeatherController;
    bool _bWeatherDebugOn = false;
    bool _bMoreDebugInfo = false;
    std::shared_ptr<engine::GUISkin> guiDebugSkin;

    void Start() override;
    void Update() override;
    void OnGUI() override;

  private:
    bool skinReported_ = false;
};
