#include <cstdlib>

#include <gtest/gtest.h>

#ifdef BLOCKISLE_ENGINE_TESTS
#include "platform/runtime/EngineState.h"
#else
#include "scenes/ProcessState.h"
#endif

namespace {

// Every test starts, and leaves, with the process-wide state of a fresh process, so a test passes
// in any order and alone (--gtest_shuffle, --gtest_filter) as it does in the whole program.
class FreshStateListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override { Reset(); }
    static void Reset() {
#ifdef BLOCKISLE_ENGINE_TESTS
        engine::EngineState::Reset();
#else
        ResetProcessState();
#endif
    }
};

}  // namespace

// Every test program starts with the same environment, whether run by ctest or by hand: no
// display or sound device is needed, and data files are found in the source tree.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("BLOCKISLE_SOURCE_DIR", BLOCKISLE_SOURCE_DIR, 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateListener);
    return RUN_ALL_TESTS();
}
