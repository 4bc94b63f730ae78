#pragma once

#include <gtest/gtest.h>

#include "scenes/ProcessState.h"

// The shared fixture of tests that touch process-wide state: every test starts, and leaves, with
// the state a fresh process has (scenes/ProcessState.h lists it). Every test program's main
// (tests/TestMain.cpp) resets the same state around each test as well; a fixture that sets state
// up in its own SetUp derives from this one so the reset comes first.
class FreshStateTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};
