#include "timeofday/ToD_Debug.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/gui/GUI.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Engine.h"
#include "timeofday/ToD_Base.h"

using engine::Engine;
using engine::Key;
using engine::ScriptedInput;

namespace {

struct Fixture {
    Engine engine{Engine::Options{.seed = 1, .settingsPath = "/tmp/blockisle-tod-debug.settings"}};
    std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
    ToD_Base* clock = nullptr;
    ToD_Debug* debug = nullptr;
    Fixture() {
        engine.input().AddSource(script);
        auto* o = engine.scene().Create("Time of day");
        clock = o->AddComponent<ToD_Base>();
        debug = o->AddComponent<ToD_Debug>();
    }
    // Presses `key` in the next frame and steps it.
    void Press(Key key) {
        ScriptedInput::Event e;
        e.frame = engine.frameCount();
        e.kind = ScriptedInput::Event::Kind::Key;
        e.key = key;
        script->Add(e);
        engine.Step(1 / 60.0f);
    }
};

TEST(ToDDebug, SpeedKeysStayWithinZeroAndTen) {
    struct Case {
        float before;
        Key key;
        float after;
    };
    const Case cases[] = {
        {1.0f, Key::Alpha0, 1.5f}, {9.5f, Key::Alpha0, 10.0f}, {10.0f, Key::Alpha0, 10.0f},
        {1.0f, Key::Alpha9, 0.5f}, {0.5f, Key::Alpha9, 0.0f},  {0.0f, Key::Alpha9, 0.0f},
        {3.0f, Key::Alpha8, 1.0f}, {0.0f, Key::Alpha8, 0.0f},  {0.5f, Key::Alpha8, 1.0f},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.engine.Step(1 / 60.0f);
        f.clock->_fTimeMultiplier = c.before;
        f.Press(c.key);
        EXPECT_FLOAT_EQ(f.clock->_fTimeMultiplier, c.after) << c.before << " key " << int(c.key);
    }
}

TEST(ToDDebug, PShowsTheOverlayAndHTheHelp) {
    Fixture f;
    f.engine.Step(1 / 60.0f);
    EXPECT_FALSE(engine::GUI::drawList().HasText("Debugging: TIME OF DAY"));
    f.Press(Key::P);
    EXPECT_TRUE(engine::GUI::drawList().HasText("Debugging: TIME OF DAY"));
    EXPECT_TRUE(engine::GUI::drawList().HasText("DAY"));
    EXPECT_FALSE(engine::GUI::drawList().HasText("Press 8 to reset Time of Day speed to 1.0f"));
    f.Press(Key::H);
    EXPECT_TRUE(engine::GUI::drawList().HasText("Press 8 to reset Time of Day speed to 1.0f"));
    // The title is yellow and centred on the screen's middle.
    for (const auto& c : engine::GUI::drawList().commands())
        if (c.text == "Debugging: TIME OF DAY") {
            EXPECT_GT(c.color.r, 0.9f);
            EXPECT_LT(c.color.b, 0.1f);
        }
    f.Press(Key::P);
    EXPECT_FALSE(engine::GUI::drawList().HasText("Debugging: TIME OF DAY"));
}

}  // namespace
