#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace {

// The message names the option whose value failed, even when another option's value appears
// inside the bad one, and an empty name is an error, not "no option given".
TEST(CommandLineFaults, TheFailingOptionIsNamedAndEmptyNamesAreRefused) {
    struct Case {
        std::vector<const char*> args;
        std::string expected;
    };
    const Case cases[] = {
        {{"--frames", "3", "--seed", "18446744073709551616"},
         "bad value '18446744073709551616' for --seed"},
        {{"--seed", "5", "--frames", "5x"}, "bad value '5x' for --frames"},
        {{"--input", ""}, "--input needs a value"},
        {{"--scene", ""}, "--scene needs a value"},
        {{"--report="}, "--report needs a value"},
    };
    for (const auto& c : cases) {
        std::vector<const char*> args = c.args;
        args.insert(args.begin(), "blockisle");
        std::string err;
        EXPECT_FALSE(CommandLine::Parse(static_cast<int>(args.size()), args.data(), err))
            << c.expected;
        EXPECT_EQ(err, c.expected);
    }
}

}  // namespace
