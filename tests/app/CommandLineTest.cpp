#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace {

std::optional<CommandLine> ParseArgs(std::vector<const char*> args, std::string& err) {
    args.insert(args.begin(), "blockisle");
    return CommandLine::Parse(static_cast<int>(args.size()), args.data(), err);
}

TEST(CommandLine, ReadsEveryOption) {
    std::string err;
    auto c = ParseArgs({"--headless", "--frames", "10", "--seed", "7", "--scene", "Game", "--input",
                        "in.json", "--report", "r.json", "--size", "640x480", "--mute", "--weather",
                        "thunderstorm", "--ads", "off"},
                       err);
    ASSERT_TRUE(c) << err;
    EXPECT_TRUE(c->headless);
    EXPECT_EQ(c->frames, 10);
    EXPECT_EQ(c->seed, 7u);
    EXPECT_EQ(c->scene, "Game");
    EXPECT_EQ(c->inputFile, "in.json");
    EXPECT_EQ(c->reportFile, "r.json");
    EXPECT_EQ(c->width, 640);
    EXPECT_EQ(c->height, 480);
    EXPECT_TRUE(c->mute);
    auto zero = ParseArgs({"--frames", "0"}, err);  // no frame at all: start up and exit
    ASSERT_TRUE(zero) << err;
    EXPECT_EQ(zero->frames, 0);
    EXPECT_EQ(c->weather, "thunderstorm");
    EXPECT_FALSE(c->ads);
    auto d = ParseArgs({}, err);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->frames);
    EXPECT_FALSE(d->seed);
    EXPECT_EQ(d->width, 1280);
    EXPECT_TRUE(d->ads);
}

TEST(CommandLine, BadInputIsOneLineNamingIt) {
    struct Case {
        std::vector<const char*> args;
        const char* mentions;
    };
    const Case cases[] = {
        {{"--bogus"}, "bogus"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--seed", "x1"}, "--seed"},
        {{"--size", "640"}, "--size"},
        {{"--size", "0x0"}, "--size"},
        {{"--scene"}, "scene"},
        {{"stray"}, "stray"},
        {{"--size", "64a0x480"}, "--size"},
        {{"--size", "640x0"}, "--size"},
        {{"--weather", "fog"}, "--weather"},
        {{"--weather", "random"}, "--weather"},
        {{"--ads", "no"}, "--ads"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(ParseArgs(c.args, err)) << c.mentions;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), std::string::npos) << err;
    }
}

TEST(CommandLine, SetIsRepeatableAndChecksKeyAndValue) {
    std::string err;
    auto c = ParseArgs({"--set", "view_distance=6", "--set", "invert_look=true"}, err);
    ASSERT_TRUE(c) << err;
    EXPECT_EQ(c->sets, (std::vector<std::string>{"view_distance=6", "invert_look=true"}));
    struct Case {
        const char* value;
        const char* mentions;
    };
    const Case cases[] = {{"far=3", "far"}, {"fov=200", "fov"}, {"show_fps=maybe", "show_fps"}};
    for (const auto& b : cases) {
        EXPECT_FALSE(ParseArgs({"--set", b.value}, err)) << b.value;
        EXPECT_NE(err.find(b.mentions), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), std::string::npos) << err;
    }
    EXPECT_NE(CommandLine::Usage().find("sensitivity_touch"), std::string::npos);
}

}  // namespace
