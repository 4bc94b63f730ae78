#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/input/InputTuning.h"
#include "platform/input/Key.h"

namespace engine {

// What every input source contributes to one frame. Sources write into the same frame: axes
// add up (clamped by the facade), buttons and pointers are held if any source holds them.
struct InputFrame {
    std::map<std::string, float, std::less<>> axes;
    std::set<std::string, std::less<>> buttonsHeld;
    bool pointerHeld[2] = {false, false};
    std::set<Key> keysPressed;
    // Pointer (mouse or touch) position in pixels, origin top left; used by the GUI.
    float pointerX = -1, pointerY = -1;
    bool pointerValid = false;
};

class InputSource {
  public:
    virtual ~InputSource() = default;
    // Fills this frame's contribution; `frame` counts from 0.
    virtual void Poll(long frame, InputFrame& into) = 0;
    // A source with something on screen (the touch controls) paints it here, during the GUI pass.
    virtual void DrawGUI() const {}
    // The screen boxes (GUI pixels) of what it shows and takes taps in now, for the game's own
    // GUI to keep clear of.
    virtual std::vector<Rect> ScreenAreas() const { return {}; }
    // Takes on the player's tuning; a source with nothing to tune ignores it.
    virtual void Tune(const InputTuning&) {}
};

}  // namespace engine
