#include <gtest/gtest.h>

#include "platform/input/Key.h"
#include "platform/input/ScriptedInput.h"

using engine::ScriptedInput;

namespace {

// Hostile input files: each is refused with a message naming the event, never read as
// something else.
TEST(ScriptedInputFaults, OutOfRangeNumbersAreRefused) {
    // 4294967297 wrapped around an int to 1 (and is undefined behaviour on the way).
    for (const char* name : {"F4294967297", "F99999999999999999999", "F-1", "F+1", "F0"})
        EXPECT_FALSE(engine::KeyFromName(name)) << name;
    EXPECT_EQ(engine::KeyFromName("F12"), engine::Key::F12);

    std::string err;
    EXPECT_FALSE(ScriptedInput::Parse(R"({"events": [{"frame": 0, "key": "F4294967297"}]})", err));
    EXPECT_EQ(err, "event 0: unknown key \"F4294967297\"");
}

TEST(ScriptedInputFaults, AmbiguousEventsAreRefusedNamingTheEvent) {
    struct Case {
        const char* event;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"frame": 0, "pointer": 4294967296, "down": true})", "unknown pointer 4294967296"},
        {R"({"frame": 0, "pointer": -1, "down": true})", "unknown pointer -1"},
        {R"({"frame": 0, "key": "E\nF"})", R"(unknown key "E\nF")"},
        {R"({"frame": 0, "axis": "Vertical", "value": 1, "key": "E"})",
         "names more than one of axis, button, pointer, key and touch"},
        {R"({"frame": 0, "button": "Jump", "down": true, "pointer": 0})",
         "names more than one of axis, button, pointer, key and touch"},
    };
    for (const auto& c : cases) {
        std::string err;
        const std::string text =
            std::string(R"({"events": [{"frame": 0, "key": "E"}, )") + c.event + "]}";
        EXPECT_FALSE(ScriptedInput::Parse(text, err)) << c.event;
        EXPECT_EQ(err, std::string("event 1: ") + c.expected);
    }
}

}  // namespace
