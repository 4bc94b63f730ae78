#include <cstdlib>

#include <gtest/gtest.h>

// Every test program starts with the same environment, whether run by ctest or by hand: no
// display or sound device is needed, and data files are found in the source tree.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("BLOCKISLE_SOURCE_DIR", BLOCKISLE_SOURCE_DIR, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
