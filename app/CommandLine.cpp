#include "app/CommandLine.h"

#include <set>

#include <cxxopts.hpp>

#include "options/Options.h"
#include "scenes/SceneNames.h"
#include "weather/WeatherType.h"

namespace {

std::string SceneList() {
    std::string list;
    for (const char* name : SceneNames::All) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

cxxopts::Options MakeOptions() {
    cxxopts::Options o("blockisle", "Blockisle: a block-world survival game");
    o.add_options()("help", "show this help and exit")(
        "headless", "run without a window, at a fixed frame time of 1/60 s")(
        "frames", "stop after N frames and exit 0", cxxopts::value<long>(), "N")(
        "seed", "seed of the random generator (default: from the clock)",
        cxxopts::value<uint64_t>(),
        "N")("scene", "start in this scene instead of the menu (" + SceneList() + ")",
             cxxopts::value<std::string>(), "NAME")(
        "input", "play scripted input from a JSON timeline", cxxopts::value<std::string>(), "FILE")(
        "report", "on exit, write a JSON report of the run", cxxopts::value<std::string>(), "FILE")(
        "screenshot", "render off-screen and save the last frame as PNG",
        cxxopts::value<std::string>(),
        "FILE")("size", "window or screenshot size", cxxopts::value<std::string>(), "WxH")(
        "mute", "no sound")("continue",
                            "continue the kept world, as the menu's Continue does (a new world "
                            "when there is none)");
    o.add_options()("random-input",
                    "play as a random player (walks, looks, jumps, builds, opens "
                    "the picker, pauses) from this seed",
                    cxxopts::value<uint64_t>(), "SEED")(
        "travel",
        "with --random-input: the player walks straight on, jumping and swimming up, so the "
        "world is built ever farther from the start")(
        "soak",
        "with --headless: check the player and the light every frame, stop on the first "
        "fault, and record memory every game minute in the report");
    o.add_options()("weather",
                    "start a world in this weather (sun, cloudy, rain, thunderstorm, snow)",
                    cxxopts::value<std::string>(), "KIND");
    o.add_options()("set", "set a player option for this run (repeatable; keys below)",
                    cxxopts::value<std::vector<std::string>>(), "KEY=VALUE");
    o.add_options()("ads", "on (default) or off: with off, no ad is ever shown",
                    cxxopts::value<std::string>(), "on|off");
    return o;
}

bool ParseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    try {
        size_t used = 0;
        const int ww = std::stoi(s.substr(0, x), &used);
        if (used != x) return false;
        const std::string hs = s.substr(x + 1);
        const int hh = std::stoi(hs, &used);
        if (used != hs.size()) return false;
        if (ww < 16 || hh < 16 || ww > 8192 || hh > 8192) return false;
        w = ww;
        h = hh;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The value cxxopts quotes in its message ("Argument ‘x’ failed to parse"), so that the
// option given exactly that value is blamed, not one whose value merely appears inside it.
std::string QuotedValue(const std::string& message) {
    const std::string open = "\u2018", close = "\u2019";
    const auto a = message.find(open);
    const auto b = message.rfind(close);
    if (a == std::string::npos || b == std::string::npos || b < a + open.size()) return {};
    return message.substr(a + open.size(), b - a - open.size());
}

}  // namespace

std::string CommandLine::Usage() {
    return MakeOptions().help() + "\n" + Options::HelpText();
}

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv,
                                              std::string& error) {
    auto options = MakeOptions();
    CommandLine c;
    try {
        auto r = options.parse(argc, argv);
        if (!r.unmatched().empty()) {
            error = "unexpected argument '" + r.unmatched().front() + "'";
            return std::nullopt;
        }
        c.help = r.count("help") > 0;
        c.headless = r.count("headless") > 0;
        c.mute = r.count("mute") > 0;
        c.continueWorld = r.count("continue") > 0;
        if (r.count("frames")) {
            c.frames = r["frames"].as<long>();
            if (*c.frames < 0) {
                error = "--frames must be 0 or more";
                return std::nullopt;
            }
        }
        if (r.count("seed")) c.seed = r["seed"].as<uint64_t>();
        if (r.count("random-input")) c.randomInput = r["random-input"].as<uint64_t>();
        c.travel = r.count("travel") > 0;
        if (c.travel && !c.randomInput) {
            error = "--travel needs --random-input";
            return std::nullopt;
        }
        c.soak = r.count("soak") > 0;
        if (r.count("scene")) c.scene = r["scene"].as<std::string>();
        if (r.count("input")) c.inputFile = r["input"].as<std::string>();
        for (const char* name : {"scene", "input", "report", "screenshot"})
            if (r.count(name) && r[name].as<std::string>().empty()) {
                error = std::string("--") + name + " needs a value";
                return std::nullopt;
            }
        if (r.count("report")) c.reportFile = r["report"].as<std::string>();
        if (r.count("screenshot")) c.screenshotFile = r["screenshot"].as<std::string>();
        if (r.count("ads")) {
            const std::string v = r["ads"].as<std::string>();
            if (v != "on" && v != "off") {
                error = "bad value '" + v + "' for --ads (expected on or off)";
                return std::nullopt;
            }
            c.ads = v == "on";
        }
        if (r.count("size") && !ParseSize(r["size"].as<std::string>(), c.width, c.height)) {
            error = "bad value '" + r["size"].as<std::string>() +
                    "' for --size (expected WxH, e.g. 1280x720)";
            return std::nullopt;
        }
        if (r.count("weather")) {
            c.weather = r["weather"].as<std::string>();
            if (!WeatherKindFromName(c.weather)) {
                error = "bad value '" + c.weather +
                        "' for --weather (expected sun, cloudy, rain, thunderstorm or snow)";
                return std::nullopt;
            }
        }
        if (r.count("set")) {
            // Checked here so a typo stops the run before anything starts.
            Options check;
            std::set<std::string> given;
            for (const std::string& s : r["set"].as<std::vector<std::string>>()) {
                if (!check.ApplyOverride(s, error)) return std::nullopt;
                // Two values for one key: which the player meant is anyone's guess.
                const std::string key = s.substr(0, s.find('='));
                if (!given.insert(key).second) {
                    error = "--set " + key + " is given more than once";
                    return std::nullopt;
                }
                c.sets.push_back(s);
            }
        }
    } catch (const cxxopts::exceptions::incorrect_argument_type& e) {
        // Name the option whose value did not parse, not just the value.
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            if (a.rfind("--", 0) != 0) continue;
            const auto eq = a.find('=');
            const std::string name = a.substr(0, eq);
            const std::string value =
                eq != std::string::npos ? a.substr(eq + 1) : (i + 1 < argc ? argv[i + 1] : "");
            if (value == QuotedValue(e.what())) {
                error = "bad value '" + value + "' for " + name;
                return std::nullopt;
            }
        }
        error = e.what();
        return std::nullopt;
    } catch (const cxxopts::exceptions::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    return c;
}
