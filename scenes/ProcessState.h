#pragma once

// The game's and the engine layer's process-wide state, listed in one place (ProcessState.cpp):
// flags the game's components share with each other, hand-offs installed at start-up, scratch
// buffers of the hot paths, and the engine layer's screen, render settings, GUI tints and log.
// They keep their names and lifetimes (several must outlive a scene load); nothing resets them
// while the game runs.
//
// Puts every one back to the value a fresh process starts with. For tests: every test program's
// main (tests/TestMain.cpp) calls it before and after each test, and so does the shared fixture
// FreshStateTest (tests/support/FreshState.h).
void ResetProcessState();
