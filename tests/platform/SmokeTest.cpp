#include <gtest/gtest.h>
#include "platform/Engine.h"
TEST(Smoke, Steps) { engine::Engine e; e.Run(3); EXPECT_EQ(e.frameCount(), 3); }
