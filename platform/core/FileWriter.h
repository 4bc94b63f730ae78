#pragma once

#include <string>
#include <string_view>

namespace engine {

// Writes whole files the game produces (report, screenshots, settings) without ever replacing
// something that is not a plain file. A regular file or a missing one is replaced atomically: a
// temporary file beside it, checked write and close, then a rename, so a crash leaves either the
// old content or the new. Anything else at the path (a symbolic link, a FIFO, a device such as
// /dev/null) is written straight through and left in place. Every write and close is checked.
class FileWriter {
  public:
    // On failure returns false and sets `error` to the path and the reason.
    static bool Write(const std::string& path, std::string_view data, std::string& error);
};

}  // namespace engine
