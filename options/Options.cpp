#include "options/Options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/FileReader.h"
#include "platform/core/FileWriter.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

using Kind = Options::Kind;

// Order follows Options::Key.
constexpr Options::Descriptor kDescriptors[Options::kKeyCount] = {
    {"view_distance", "View distance", Kind::Int, 0, 12, 0, 1},
    {"fov", "Field of view", Kind::Float, 40, 100, 60, 5},
    {"render_scale", "Render scale", Kind::Float, 0.25, 1, 1, 0.05},
    {"sensitivity_touch", "Touch sensitivity", Kind::Float, 0.5, 20, 5, 0.5},
    {"sensitivity_mouse", "Mouse sensitivity", Kind::Float, 0.5, 20, 5, 0.5},
    {"sensitivity_controller", "Pad sensitivity", Kind::Float, 0.5, 20, 5, 0.5},
    {"invert_look", "Invert look", Kind::Bool, 0, 1, 0, 1},
    {"volume_master", "Master volume", Kind::Float, 0, 1, 1, 0.1},
    {"volume_ambient", "Ambient volume", Kind::Float, 0, 1, 1, 0.1},
    {"volume_effects", "Effects volume", Kind::Float, 0, 1, 1, 0.1},
    {"touch_size", "Touch size", Kind::Float, 0.5, 2, 1, 0.1},
    {"touch_opacity", "Touch opacity", Kind::Float, 0.2, 2, 1, 0.1},
    {"ui_scale", "UI scale", Kind::Float, 0.5, 2, 1, 0.1},
    {"reduce_flashes", "Reduce flashes", Kind::Bool, 0, 1, 0, 1},
    {"show_fps", "Show FPS", Kind::Bool, 0, 1, 0, 1},
    {"fast_leaves", "Leaves", Kind::Bool, 0, 1, 0, 1},
};

// Beyond this a number is not a setting anyone chose but a damaged file.
constexpr double kLargestSane = 1e9;
// The file holds a few hundred bytes; far more is not an options file.
constexpr size_t kLargestFile = 16 * 1024;

// Digits with an optional minus sign and decimal point ("60", "-1", "2.5"): no blanks, signs of
// their own, exponents, hexadecimal or words such as "inf" that the C library also reads.
bool IsPlainDecimal(std::string_view s) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    const size_t point = s.find('.');
    const std::string_view whole = s.substr(0, point);
    const std::string_view part = point == std::string_view::npos ? "" : s.substr(point + 1);
    auto digits = [](std::string_view d) {
        return std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() && part.empty()) return false;
    if (point != std::string_view::npos && part.empty()) return false;  // "6."
    return digits(whole) && digits(part);
}

std::string Number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

const Options::Descriptor& Options::Describe(Key key) {
    return kDescriptors[key];
}

std::optional<Options::Key> Options::Find(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (name == kDescriptors[i].name) return static_cast<Key>(i);
    return std::nullopt;
}

std::string Options::PathBeside(const std::string& settingsPath) {
    if (settingsPath.empty()) return {};  // nowhere to store, not the current folder
    const fs::path p(settingsPath);
    return (p.has_parent_path() ? p.parent_path() / "options.json" : fs::path("options.json"))
        .string();
}

Options& Options::Current() {
    static Options options;
    return options;
}

double Options::Clamp(Key key, double value) {
    const Descriptor& d = Describe(key);
    if (d.kind != Kind::Float) value = std::round(value);
    return std::min(std::max(value, d.min), d.max);
}

double Options::Get(Key key) const {
    return override_[key] ? *override_[key] : stored_[key];
}

void Options::ResetToDefaults() {
    for (int i = 0; i < kKeyCount; ++i) stored_[i] = kDescriptors[i].defaultValue;
    override_.fill(std::nullopt);
}

void Options::ResetAndSave() {
    ResetToDefaults();
    if (!path_.empty()) Save();
}

void Options::Set(Key key, double value) {
    stored_[key] = Clamp(key, value);
    override_[key].reset();
    if (!path_.empty()) Save();
}

bool Options::Load(const std::string& path) {
    path_ = path;
    damaged_ = false;
    ResetToDefaults();
    if (path.empty()) return true;  // nowhere to store: the defaults, never written
    // What a run killed while writing left beside the file.
    engine::FileWriter::RemoveStaleTemporaries(path);

    auto damaged = [&](const std::string& why) {
        ResetToDefaults();
        damaged_ = true;
        engine::Log::Write("options: " + why +
                           "; using the defaults, the file is kept until an option changes");
        return false;
    };
    std::string text, error;
    switch (engine::FileReader::ReadStored(path, kLargestFile, text, error)) {
        case engine::FileReader::Result::Missing:
            return true;  // a first start: nothing stored yet
        case engine::FileReader::Result::Refused:
            return damaged(error);
        case engine::FileReader::Result::Read:
            break;
    }

    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return damaged(path + " is not valid JSON");
    if (!j.is_object()) return damaged(path + " does not hold a JSON object");

    std::array<double, kKeyCount> read = stored_;
    std::string clamped;
    for (const auto& [name, value] : j.items()) {
        const std::optional<Key> key = Find(name);
        if (!key) continue;  // a key of a later version: ignored, kept out of the way
        const Descriptor& d = Describe(*key);
        double v;
        if (d.kind == Kind::Bool) {
            if (!value.is_boolean())
                return damaged(path + " has a wrong type for \"" + name + "\"");
            v = value.get<bool>() ? 1 : 0;
        } else {
            if (!value.is_number()) return damaged(path + " has a wrong type for \"" + name + "\"");
            v = value.get<double>();
            if (!std::isfinite(v) || std::fabs(v) > kLargestSane)
                return damaged(path + " has an impossible value for \"" + name + "\"");
        }
        const double c = Clamp(*key, v);
        if (c != v && !(d.kind == Kind::Int && v >= d.min && v <= d.max))
            clamped += (clamped.empty() ? "" : ", ") + name + " " + Number(v) + " -> " + Number(c);
        read[*key] = c;
    }
    stored_ = read;
    if (!clamped.empty())
        engine::Log::Write("options: " + path + ": out of range, clamped: " + clamped);
    return true;
}

bool Options::Save() const {
    nlohmann::json j = nlohmann::json::object();
    for (int i = 0; i < kKeyCount; ++i) {
        const Descriptor& d = kDescriptors[i];
        switch (d.kind) {
            case Kind::Bool:
                j[d.name] = stored_[i] != 0;
                break;
            case Kind::Int:
                j[d.name] = static_cast<int>(stored_[i]);
                break;
            case Kind::Float:
                j[d.name] = stored_[i];
                break;
        }
    }
    std::error_code ec;
    const fs::path target(path_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string error;
    if (!engine::FileWriter::Write(path_, j.dump(2) + "\n", error)) {
        engine::Log::Write("options: " + error);
        return false;
    }
    return true;
}

std::optional<double> Options::ParseValue(Key key, std::string_view text, std::string& error) {
    const Descriptor& d = Describe(key);
    const std::string s(text);
    auto bad = [&](const std::string& expected) -> std::optional<double> {
        std::string shown = s.substr(0, 64);  // one readable line, whatever was typed
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        error = "bad value '" + shown + "' for " + d.name + " (expected " + expected + ")";
        return std::nullopt;
    };
    if (d.kind == Kind::Bool) {
        // As --help and the file spell them, nothing else.
        if (s == "true") return 1.0;
        if (s == "false") return 0.0;
        return bad("true or false");
    }
    const std::string range = Number(d.min) + " to " + Number(d.max);
    if (!IsPlainDecimal(s)) return bad(range);
    double v = 0;
    try {
        v = std::stod(s);
    } catch (const std::exception&) {
        return bad(range);
    }
    if (!std::isfinite(v) || v < d.min || v > d.max) return bad(range);
    if (d.kind == Kind::Int && v != std::round(v)) return bad("a whole number, " + range);
    return v;
}

bool Options::ApplyOverride(std::string_view assignment, std::string& error) {
    const auto eq = assignment.find('=');
    const std::string_view name = assignment.substr(0, eq);
    const std::optional<Key> key = Find(name);
    if (!key) {
        error = "unknown option '" + std::string(name) + "' for --set";
        return false;
    }
    if (eq == std::string_view::npos) {
        error = "--set " + std::string(name) + " needs a value (key=value)";
        return false;
    }
    const std::optional<double> v = ParseValue(*key, assignment.substr(eq + 1), error);
    if (!v) return false;
    override_[*key] = *v;
    return true;
}

std::string Options::HelpText() {
    std::ostringstream out;
    out << "Options for --set key=value (also on the options screen):\n";
    for (const Descriptor& d : kDescriptors) {
        char line[160];
        if (d.kind == Kind::Bool)
            std::snprintf(line, sizeof line, "  %-22s true or false (default %s)\n", d.name,
                          d.defaultValue != 0 ? "true" : "false");
        else
            std::snprintf(line, sizeof line, "  %-22s %s to %s (default %s)%s\n", d.name,
                          Number(d.min).c_str(), Number(d.max).c_str(),
                          Number(d.defaultValue).c_str(),
                          d.name == std::string_view("view_distance")
                              ? ", 0 = as designed, else a radius in chunk columns"
                          : d.name == std::string_view("render_scale")
                              ? ", the 3D world's size on each side of the screen"
                              : "");
        out << line;
    }
    return out.str();
}
