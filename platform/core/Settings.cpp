#include "platform/core/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <pwd.h>
#include <unistd.h>

#include "platform/core/FileReader.h"
#include "platform/core/FileWriter.h"
#include "platform/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// An absolute folder from the environment variable, or nothing.
std::optional<fs::path> AbsoluteFrom(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v || !fs::path(v).is_absolute()) return std::nullopt;
    return fs::path(v);
}
}  // namespace

std::string Settings::DefaultPath() {
    fs::path base;
    if (const auto xdg = AbsoluteFrom("XDG_DATA_HOME")) {
        base = *xdg;
    } else {
        std::optional<fs::path> home = AbsoluteFrom("HOME");
        if (!home) {
            // Without HOME (a service, `env -i`): the home folder the system knows for the
            // user, never the current folder.
            if (const passwd* pw = ::getpwuid(::getuid());
                pw && pw->pw_dir && *pw->pw_dir && fs::path(pw->pw_dir).is_absolute())
                home = fs::path(pw->pw_dir);
        }
        if (!home) return {};
        base = *home / ".local" / "share";
    }
    return (base / "blockisle" / "settings.txt").string();
}

Settings::Settings(std::string path) : path_(std::move(path)) {}

namespace {
// A handful of "key=value" lines; far more is not a settings file.
constexpr size_t kLargestFile = 16 * 1024;

bool ParseLine(const std::string& line, std::string& key, int& value) {
    const auto eq = line.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    key = line.substr(0, eq);
    for (char c : key)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return false;
    const std::string v = line.substr(eq + 1);
    if (v.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(v.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || n < INT32_MIN || n > INT32_MAX) return false;
    value = static_cast<int>(n);
    return true;
}
}  // namespace

void Settings::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    if (path_.empty()) return;  // nowhere to store: every key reads as its default
    FileWriter::RemoveStaleTemporaries(path_);
    std::string text, error;
    switch (FileReader::ReadStored(path_, kLargestFile, text, error)) {
        case FileReader::Result::Missing:
            return;
        case FileReader::Result::Refused:
            Log::Write("settings: " + error + "; using defaults");
            return;
        case FileReader::Result::Read:
            break;
    }
    std::istringstream in(text);
    std::map<std::string, int> read;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();  // edited on another system
        if (line.empty()) continue;
        std::string key;
        int value = 0;
        if (!ParseLine(line, key, value)) {
            Log::Write("settings: " + path_ + " is damaged (line " + std::to_string(lineNo) +
                       "); using defaults until a setting is next stored");
            return;
        }
        read[key] = value;
    }
    values_ = std::move(read);
}

int Settings::GetInt(const std::string& key, int defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool Settings::HasKey(const std::string& key) {
    EnsureLoaded();
    return values_.count(key) > 0;
}

void Settings::SetInt(const std::string& key, int value) {
    EnsureLoaded();
    values_[key] = value;
    Save();
}

void Settings::DeleteKey(const std::string& key) {
    EnsureLoaded();
    if (values_.erase(key)) Save();
}

bool Settings::Save() {
    if (path_.empty()) return false;
    std::error_code ec;
    const fs::path target(path_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string text;
    for (const auto& [k, v] : values_) text += k + '=' + std::to_string(v) + '\n';
    std::string error;
    if (!FileWriter::Write(path_, text, error)) {
        Log::Write("settings: " + error);
        return false;
    }
    return true;
}

}  // namespace engine
