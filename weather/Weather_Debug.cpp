#include "weather/Weather_Debug.h"

#include <cstdio>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "weather/Weather_Controller.h"

namespace {

const glm::vec4 kYellow{1.0f, 0.921569f, 0.0156863f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", double(v));
    return buf;
}

}  // namespace

void Weather_Debug::Start() {
    if (auto* c = gameObject().GetComponent<Weather_Controller>())
        _clWeatherController = c->handle<Weather_Controller>();
    _bWeatherDebugOn = false;
    _bMoreDebugInfo = false;
}

void Weather_Debug::Update() {
    const engine::Input& in = engine().input();
    if (in.GetKeyDown(engine::Key::O)) {
        _bWeatherDebugOn = !_bWeatherDebugOn;
        skinReported_ = false;
    }
    // The clock's overlay uses H too: only the shown overlay takes it, and the weather keys
    // work only while their help is on screen, so no key changes the weather unseen.
    if (!_bWeatherDebugOn) return;
    if (in.GetKeyDown(engine::Key::H)) _bMoreDebugInfo = !_bMoreDebugInfo;
    Weather_Controller* c = _clWeatherController.get();
    if (!_bMoreDebugInfo || !c) return;
    if (in.GetKeyDown(engine::Key::Alpha1)) c->_bChangeWeather = true;
    const engine::Key kinds[] = {engine::Key::Alpha2, engine::Key::Alpha3, engine::Key::Alpha4,
                                 engine::Key::Alpha5, engine::Key::Alpha6};
    for (int k = 0; k < 5; ++k)
        if (in.GetKeyDown(kinds[k])) c->UseWeatherTypeDebug(k + 1);
}

void Weather_Debug::OnGUI() {
    if (!_bWeatherDebugOn || !_clWeatherController) return;
    using engine::GUI;
    using engine::Rect;
    const engine::GUISkin* savedSkin = GUI::skin;
    const glm::vec4 savedColor = GUI::color;
    if (guiDebugSkin) {
        GUI::skin = guiDebugSkin.get();
    } else if (!skinReported_) {
        engine::Log::Write("Missing Debug skin");
        skinReported_ = true;
    }
    const float w = float(engine::Screen::width());
    const Weather_Controller& c = *_clWeatherController;

    GUI::color = kYellow;
    GUI::Label(Rect(w / 2 - 120, 20, 240, 30), "Debugging: WEATHER SYSTEM");
    GUI::color = kRed;
    GUI::Label(Rect(w / 2 - 225, 40, 450, 30), "Press H for more Debug information and controls");
    GUI::color = savedColor;
    const std::pair<const char*, std::string> rows[] = {
        {"Current weather:", WeatherTypeName(c.en_CurrWeather)},
        {"Last weather:", WeatherTypeName(c.en_LastWeather)},
        {"Current temprature:", Number(c._fCurrTemp)},
        {"Next weather change (days):", std::to_string(c.Get_iAmountOfDaysToNewWeather())},
        {"Days since last weather change:", std::to_string(c._iAmountOfDaysSinceLastWeather)},
        {"Weather change:", c.Get_bStartWeatherChange() ? "true" : "false"},
        {"Exiting Weather Timer:", Number(c.Get_fTimeChangeWeatherStart())},
    };
    float y = 60;
    for (const auto& [label, value] : rows) {
        GUI::Label(Rect(20, y, 240, 30), label);
        GUI::Label(Rect(260, y, 200, 30), value);
        y += 30;
    }
    if (_bMoreDebugInfo) {
        GUI::color = kBlue;
        const char* help[] = {"Press 1 to try getting a new RANDOM weather",
                              "Press 2 to get SUN",
                              "Press 3 to get CLOUDY",
                              "Press 4 to get RAIN",
                              "Press 5 to get THUNDERSTORM",
                              "Press 6 to get SNOW"};
        y += 30;
        for (const char* line : help) {
            GUI::Label(Rect(20, y, 600, 30), line);
            y += 30;
        }
    }
    GUI::color = savedColor;
    GUI::skin = savedSkin;
}
