#include "platform/gui/GUISkin.h"

namespace engine {

const GUISkin& GUISkin::Default() {
    static const GUISkin skin = [] {
        GUISkin s;
        s.box.background = {0.1f, 0.1f, 0.1f, 0.6f};
        s.box.border = {0.8f, 0.8f, 0.8f, 0.8f};
        s.box.alignment = TextAnchor::UpperCenter;
        s.button.background = {0.3f, 0.3f, 0.35f, 0.85f};
        s.button.border = {0.9f, 0.9f, 0.9f, 0.9f};
        s.button.alignment = TextAnchor::MiddleCenter;
        s.button.padding = 4;
        s.window.background = {0.12f, 0.12f, 0.14f, 0.9f};
        s.window.border = {0.9f, 0.9f, 0.9f, 0.9f};
        s.window.alignment = TextAnchor::UpperCenter;
        s.window.padding = 6;
        return s;
    }();
    return skin;
}

}  // namespace engine
