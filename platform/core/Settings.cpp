#include "platform/core/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/core/FileWriter.h"
#include "platform/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

std::string Settings::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return (base / "blockisle" / "settings.txt").string();
}

Settings::Settings(std::string path) : path_(std::move(path)) {}

namespace {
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
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    if (fs::is_directory(path_, ec)) {
        // An ifstream opens a directory and reads nothing: it would pass for an empty file.
        Log::Write("settings: " + path_ + " is a directory, not a file; using defaults");
        return;
    }
    std::ifstream in(path_);
    if (!in) {
        Log::Write("settings: cannot read " + path_ + "; using defaults");
        return;
    }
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
