#include <gtest/gtest.h>

#include "platform/Key.h"
#include "platform/ScriptedInput.h"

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

}  // namespace
