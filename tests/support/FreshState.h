#pragma once

#include <gtest/gtest.h>

#include "scenes/ProcessState.h"

// The shared fixture of tests that touch process-wide state: every test starts, and leaves, with
// the state a fresh process has (scenes/ProcessState.h lists it).
class FreshStateTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};
