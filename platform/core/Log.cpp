#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace engine {
namespace {
struct LogState {
    std::vector<std::string> lines;
    std::unique_ptr<std::ofstream> file;
    bool echo = true;
    bool debug = [] {
        const char* v = std::getenv("BLOCKISLE_DEBUG");
        return v && *v && std::string_view(v) != "0";
    }();
};
LogState& State() {
    static LogState state;
    return state;
}
// What tests and the report read is recent; a long run's log (a soak logs every revival) kept
// growing for hours towards ten thousand lines, about a megabyte and a half.
constexpr size_t kMaxKeptLines = 2000;
}  // namespace

void Log::Write(std::string_view line) {
    LogState& s = State();
    if (s.echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (s.file && *s.file) *s.file << line << '\n' << std::flush;
    if (s.lines.size() >= kMaxKeptLines)
        s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKeptLines / 2);
    s.lines.emplace_back(line);
}

void Log::Debug(std::string_view line) {
    if (State().debug) Write(line);
}

void Log::SetDebug(bool on) {
    State().debug = on;
}

bool Log::debug() {
    return State().debug;
}

void Log::SetFile(const std::string& path) {
    State().file = std::make_unique<std::ofstream>(path, std::ios::app);
}

void Log::SetEcho(bool toStderr) {
    State().echo = toStderr;
}

const std::vector<std::string>& Log::Lines() {
    return State().lines;
}

void Log::Clear() {
    State().lines.clear();
}

}  // namespace engine
