#pragma once

#include "platform/gui/GUIStyle.h"

namespace engine {

// The styles of the immediate-mode GUI's element kinds.
struct GUISkin {
    GUIStyle label;
    GUIStyle box;
    GUIStyle button;
    GUIStyle window;

    // Plain white labels, translucent dark boxes and windows, lighter buttons.
    static const GUISkin& Default();
};

}  // namespace engine
