#include <gtest/gtest.h>

#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Engine.h"

using engine::ScriptedInput;

namespace {

TEST(ScriptedInput, PlaysTheTimeline) {
    std::string err;
    auto s = ScriptedInput::Parse(R"({"events": [
        {"frame": 0, "axis": "Vertical", "value": 1},
        {"frame": 1, "button": "Jump", "down": true},
        {"frame": 2, "key": "E"},
        {"frame": 2, "pointer": 1, "down": true, "x": 10, "y": 20},
        {"frame": 3, "button": "Jump", "down": false},
        {"frame": 4, "axis": "Vertical", "value": 0},
        {"frame": 4, "pointer": 1, "down": false}
    ]})",
                                  err);
    ASSERT_TRUE(s) << err;
    engine::Engine e(engine::Engine::Options{.seed = 1, .settingsPath = "/nonexistent/s"});
    e.input().AddSource(std::make_shared<ScriptedInput>(*s));
    auto& in = e.input();
    struct Row {
        float vertical;
        bool jump, jumpDown, jumpUp, eKey, p1, p1Down, p1Up;
    };
    const Row rows[] = {
        {1, false, false, false, false, false, false, false},  // frame 0
        {1, true, true, false, false, false, false, false},    // frame 1
        {1, true, false, false, true, true, true, false},      // frame 2
        {1, false, false, true, false, true, false, false},    // frame 3
        {0, false, false, false, false, false, false, true},   // frame 4
    };
    for (int f = 0; f < 5; ++f) {
        e.Step(1.0f / 60);
        const Row& r = rows[f];
        EXPECT_EQ(in.GetAxis("Vertical"), r.vertical) << f;
        EXPECT_EQ(in.GetButton("Jump"), r.jump) << f;
        EXPECT_EQ(in.GetButtonDown("Jump"), r.jumpDown) << f;
        EXPECT_EQ(in.GetButtonUp("Jump"), r.jumpUp) << f;
        EXPECT_EQ(in.GetKeyDown(engine::Key::E), r.eKey) << f;
        EXPECT_EQ(in.GetMouseButton(1), r.p1) << f;
        EXPECT_EQ(in.GetMouseButtonDown(1), r.p1Down) << f;
        EXPECT_EQ(in.GetMouseButtonUp(1), r.p1Up) << f;
    }
    EXPECT_TRUE(in.pointerValid());
    EXPECT_EQ(in.pointerX(), 10);
    EXPECT_EQ(static_cast<int>(engine::Key::E), 101);
    EXPECT_EQ(static_cast<int>(engine::Key::Escape), 27);
}

TEST(ScriptedInput, AddsItsAxesToTheOtherSources) {
    struct Stick : engine::InputSource {
        void Poll(long, engine::InputFrame& into) override { into.axes["Mouse X"] += 0.25f; }
    };
    std::string err;
    auto s =
        ScriptedInput::Parse(R"({"events": [{"frame": 0, "axis": "Mouse X", "value": 2}]})", err);
    ASSERT_TRUE(s) << err;
    engine::Engine e(engine::Engine::Options{.seed = 1, .settingsPath = "/nonexistent/s"});
    e.input().AddSource(std::make_shared<Stick>());
    e.input().AddSource(std::make_shared<ScriptedInput>(*s));
    e.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(e.input().GetAxis("Mouse X"), 2.25f);
}

TEST(ScriptedInput, RejectsWhatItCannotPlay) {
    const char* bad[] = {
        "not json",
        R"({"nothing": []})",
        R"({"events": [{"frame": 2, "key": "E"}, {"frame": 1, "key": "E"}]})",  // out of order
        R"({"events": [{"frame": 0, "axis": "Sideways", "value": 1}]})",
        R"({"events": [{"frame": 0, "button": "Fire", "down": true}]})",
        R"({"events": [{"frame": 0, "pointer": 2, "down": true}]})",
        R"({"events": [{"frame": 0, "key": "NoSuchKey"}]})",
        R"({"events": [{"frame": 0}]})",
        R"({"events": [{"frame": -1, "key": "E"}]})",
        R"({"events": [{"frame": 0, "button": "Jump"}]})",
        R"({"events": [{"frame": 0, "axis": "Vertical"}]})",
    };
    for (const char* text : bad) {
        std::string err;
        EXPECT_FALSE(ScriptedInput::Parse(text, err)) << text;
        EXPECT_FALSE(err.empty()) << text;
        EXPECT_EQ(err.find('\n'), std::string::npos);
    }
    std::string err;
    EXPECT_FALSE(ScriptedInput::Load("/nonexistent/input.json", err));
    EXPECT_NE(err.find("/nonexistent/input.json"), std::string::npos);
}

TEST(KeyNames, RoundTrip) {
    for (const char* n : {"E", "Escape", "Tab", "LeftControl", "RightControl", "Alpha1", "Alpha0",
                          "F11", "Space", "P"}) {
        auto k = engine::KeyFromName(n);
        ASSERT_TRUE(k) << n;
        EXPECT_EQ(engine::KeyName(*k), n);
    }
    EXPECT_FALSE(engine::KeyFromName("F13"));
    EXPECT_FALSE(engine::KeyFromName("e"));
}

}  // namespace
