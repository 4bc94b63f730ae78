#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug log: plain lines to standard error, optionally a file, and kept in memory so that
// tests and the report can read what the game wrote.
class Log {
  public:
    static void Write(std::string_view line);
    // Per-frame or per-action chatter, written only while debugging is on (off by default; the
    // BLOCKISLE_DEBUG environment variable turns it on at start).
    static void Debug(std::string_view line);
    static void SetDebug(bool on);
    static bool debug();
    static void SetFile(const std::string& path);
    static void SetEcho(bool toStderr);
    static const std::vector<std::string>& Lines();
    static void Clear();
};

}  // namespace engine
