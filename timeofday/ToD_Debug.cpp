#include "timeofday/ToD_Debug.h"

#include <cstdio>
#include <string>

#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "timeofday/ToD_Base.h"

namespace {

const glm::vec4 kYellow{1.0f, 0.921569f, 0.0156863f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};

std::string Fixed(float v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, double(v));
    return buf;
}

std::string Shortest(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

}  // namespace

void ToD_Debug::Start() {
    if (ToD_Base* base = gameObject().GetComponent<ToD_Base>())
        _clToDBase = base->handle<ToD_Base>();
    _bTodDebugOn = false;
    _bMoreDebugInfo = false;
}

void ToD_Debug::Update() {
    const engine::Input& in = engine().input();
    if (in.GetKeyDown(engine::Key::P))
        _bTodDebugOn = !_bTodDebugOn;
    else if (in.GetKeyDown(engine::Key::H))
        _bMoreDebugInfo = !_bMoreDebugInfo;
    if (!_clToDBase) return;
    float& speed = _clToDBase->_fTimeMultiplier;
    if (in.GetKeyDown(engine::Key::Alpha0) && speed <= 9.5f) speed += 0.5f;
    if (in.GetKeyDown(engine::Key::Alpha9) && speed >= 0.5f) speed -= 0.5f;
    if (in.GetKeyDown(engine::Key::Alpha8) && speed >= 0.5f) speed = 1.0f;
}

void ToD_Debug::OnGUI() {
    if (!_bTodDebugOn || !_clToDBase) return;
    using engine::GUI;
    using engine::Rect;
    const engine::GUISkin* savedSkin = GUI::skin;
    const glm::vec4 savedColor = GUI::color;
    if (guiDebugSkin) GUI::skin = guiDebugSkin.get();
    const float w = float(engine::Screen::width());
    const ToD_Base& clock = *_clToDBase;

    GUI::color = kYellow;
    GUI::Label(Rect(w / 2 - 120, 20, 240, 30), "Debugging: TIME OF DAY");
    GUI::color = kRed;
    GUI::Label(Rect(w / 2 - 225, 40, 450, 30), "Press H for more Debug information and controls");
    GUI::color = savedColor;
    GUI::Label(Rect(20, 60, 200, 30), "Current time:");
    GUI::Label(Rect(220, 60, 30, 30), Fixed(clock.Get_fCurrentHour(), 1));
    GUI::Label(Rect(250, 60, 10, 30), ":");
    GUI::Label(Rect(260, 60, 60, 30), Fixed(clock.Get_fCurrentMinute(), 0));
    GUI::Label(Rect(20, 90, 200, 30), "Timeset:");
    GUI::Label(Rect(220, 90, 200, 30), TimesetName(clock.enCurrTimeset));
    GUI::Label(Rect(20, 150, 200, 30), "Current ToD Speed:");
    GUI::Label(Rect(220, 150, 200, 30), Shortest(clock._fTimeMultiplier));
    GUI::Label(Rect(20, 180, 200, 30), "Days played:");
    GUI::Label(Rect(220, 180, 200, 30), std::to_string(clock.Get_iAmountOfDaysPlayed()));
    if (_bMoreDebugInfo) {
        GUI::color = kBlue;
        GUI::Label(Rect(20, 240, 600, 30), "Press 0 to add 0.5f to the Time of Day speed");
        GUI::Label(Rect(20, 270, 600, 30), "Press 9 to substract 0.5f off the Time of Day speed");
        GUI::Label(Rect(20, 300, 600, 30), "Press 8 to reset Time of Day speed to 1.0f");
        GUI::Label(Rect(20, 330, 600, 30), "Max speed is 10.0f, and Minimum speed is 0.0f");
    }
    GUI::color = savedColor;
    GUI::skin = savedSkin;
}
