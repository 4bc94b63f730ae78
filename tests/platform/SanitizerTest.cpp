#include <gtest/gtest.h>

#include <limits>

namespace {

// The sanitizer build must stop on a float that does not fit an int (a NaN position once went
// through a cast unnoticed); the flag that does so is not part of GCC's "undefined" group.
#if defined(__SANITIZE_ADDRESS__)
int Truncate(float v) {
    volatile float kept = v;  // not folded away by the compiler
    return static_cast<int>(kept);
}

TEST(SanitizerDeathTest, FloatToIntOverflowStops) {
    EXPECT_DEATH(Truncate(3e38f), "outside the range of representable values");
    EXPECT_DEATH(Truncate(std::numeric_limits<float>::quiet_NaN()), "representable");
}
#endif

}  // namespace
