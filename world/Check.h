#pragma once

#include <string>

// Stops the program for an index that no caller may produce: prints what was asked and where to
// standard error, then aborts. Active in every build type (unlike assert, which NDEBUG removes),
// so a broken caller never reads or writes outside an array.
[[noreturn]] void WorldIndexFailure(const std::string& message);
