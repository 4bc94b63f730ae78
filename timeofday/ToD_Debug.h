#pragma once

#include <memory>

#include "platform/core/Handle.h"
#include "platform/gui/GUISkin.h"
#include "platform/scene/Component.h"

class ToD_Base;

// On-screen readout of the game clock with keys that change its speed: P shows or hides it,
// H the key help, 0 / 9 / 8 speed up, slow down and reset the clock.
class ToD_Debug : public engine::Component {
  public:
    engine::Handle<ToD_Base> _clToDBase;
    bool _bTodDebugOn = false;
    bool _bMoreDebugInfo = false;
    std::shared_ptr<engine::GUISkin> guiDebugSkin;

    void Start() override;
    void Update() override;
    void OnGUI() override;
};
