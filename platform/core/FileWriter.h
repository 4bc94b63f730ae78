#pragma once

#include <string>
#include <string_view>

namespace engine {

// Writes whole files the game produces (report, screenshots, settings, options) without ever
// replacing something that is not a plain file. A regular file or a missing one is replaced
// atomically: a temporary file beside it ("PATH.tmp<pid>"), checked write and close, then a
// rename, so a crash leaves either the old content or the new. Anything else at the path (a
// symbolic link, a FIFO, a device such as /dev/null) is written straight through and left in
// place. Every write and close is checked, and every error names PATH itself.
class FileWriter {
  public:
    // On failure returns false and sets `error` to the path and the reason.
    static bool Write(const std::string& path, std::string_view data, std::string& error);

    // Whether Write(path) can be expected to succeed, found out without writing or opening the
    // path: its folder exists and takes new files (for the temporary one), or what stands at
    // the path can be written through. False with `error` as Write would name it.
    static bool CanWrite(const std::string& path, std::string& error);

    // Removes temporary files that a killed run of Write(path) left beside it: plain files
    // named "PATH.tmp<pid>" whose process is gone. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::string& path);
};

}  // namespace engine
