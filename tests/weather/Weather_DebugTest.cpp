#include "weather/Weather_Debug.h"

#include <gtest/gtest.h>

#include <memory>

#include "WeatherRig.h"
#include "platform/input/ScriptedInput.h"

namespace {

using engine::Key;

struct DebugRig : WeatherRig {
    std::shared_ptr<engine::ScriptedInput> script = std::make_shared<engine::ScriptedInput>();
    Weather_Debug* debug = nullptr;
    DebugRig() {
        engine.input().AddSource(script);
        debug = master->AddComponent<Weather_Debug>();
        controller->en_CurrWeather = WeatherType::SUN;
        Step();
    }
    void Press(Key key) {
        engine::ScriptedInput::Event e;
        e.frame = engine.frameCount();
        e.kind = engine::ScriptedInput::Event::Kind::Key;
        e.key = key;
        script->Add(e);
        Step();
    }
};

TEST(WeatherDebug, KeysChangeTheWeatherOnlyWithTheOverlayAndItsHelpShown) {
    DebugRig r;
    EXPECT_FALSE(r.debug->_bWeatherDebugOn);
    // Hidden: H (the clock's key too) and the digits do nothing.
    r.Press(Key::H);
    r.Press(Key::Alpha4);
    EXPECT_FALSE(r.debug->_bMoreDebugInfo);
    EXPECT_FALSE(r.controller->Get_bStartWeatherChange());
    r.Press(Key::O);
    r.Press(Key::Alpha4);
    EXPECT_FALSE(r.controller->Get_bStartWeatherChange());
    r.Press(Key::H);
    r.Press(Key::Alpha4);
    EXPECT_TRUE(r.controller->Get_bStartWeatherChange());
    EXPECT_EQ(r.controller->_iNewWeather, 3);
    r.Press(Key::Alpha6);
    EXPECT_EQ(r.controller->_iNewWeather, 5);
    r.Press(Key::O);
    EXPECT_FALSE(r.debug->_bWeatherDebugOn);
    r.Run(5.0f);
    EXPECT_EQ(r.controller->en_CurrWeather, WeatherType::SNOW);
}

}  // namespace
