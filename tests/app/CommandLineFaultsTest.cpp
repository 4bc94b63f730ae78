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
        // A number is plain decimal, a switch true or false, and one key has one value.
        {{"--set", "fov= 60"}, "bad value ' 60' for fov (expected 40 to 100)"},
        {{"--set", "fov=0x3C"}, "bad value '0x3C' for fov (expected 40 to 100)"},
        {{"--set", "fov=6e1"}, "bad value '6e1' for fov (expected 40 to 100)"},
        {{"--set", "fov=+60"}, "bad value '+60' for fov (expected 40 to 100)"},
        {{"--set", "invert_look=on"}, "bad value 'on' for invert_look (expected true or false)"},
        {{"--set", "invert_look=1"}, "bad value '1' for invert_look (expected true or false)"},
        {{"--set", "fov=60", "--set", "fov=70"}, "--set fov is given more than once"},
        {{"--set", "zoom=2"}, "unknown option 'zoom' for --set"},
    };
    for (const auto& c : cases) {
        std::vector<const char*> args = c.args;
        args.insert(args.begin(), "blockisle");
        std::string err;
        EXPECT_FALSE(CommandLine::Parse(static_cast<int>(args.size()), args.data(), err))
            << c.expected;
        EXPECT_EQ(err, c.expected);
    }
    std::string err;
    const char* fine[] = {
        "blockisle",        "--set", "fov=62.5", "--set", "sensitivity_mouse=.5", "--set",
        "invert_look=false"};
    EXPECT_TRUE(CommandLine::Parse(7, fine, err)) << err;
}

}  // namespace
