#include <gtest/gtest.h>

#include <string>

#include "app/RandomInput.h"

namespace {

// The picker and the pause screen are left as they were found: each run of those actions
// presses its key twice, to open and to close (the last run may still be under way).
TEST(RandomInput, EveryPickerAndPauseItOpensItClosesAgain) {
    RandomInput input(5);
    long pressed[2] = {0, 0};  // E, Escape
    for (long f = 0; f < 20000; ++f) {
        engine::InputFrame into;
        input.Poll(f, into);
        pressed[0] += long(into.keysPressed.count(engine::Key::E));
        pressed[1] += long(into.keysPressed.count(engine::Key::Escape));
    }
    const char* names[2] = {"picker", "pause"};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(names[k]);
        long runs = 0;
        for (size_t i = 0; i < input.actions().size(); ++i)
            if (input.actions()[i].name == names[k]) runs = input.started()[i];
        ASSERT_GT(runs, 1);
        EXPECT_GE(pressed[k], 2 * runs - 1);
        EXPECT_LE(pressed[k], 2 * runs);
    }
}

}  // namespace
