#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Reads the small files the game stores for itself (settings, options) without trusting what is
// found at the path. Only a plain file is read (a link to one is fine); a FIFO, a device or a
// folder in its place is refused without reading from it, so a stored file can neither hang the
// game nor fill its memory. A file larger than the limit is refused as well.
class FileReader {
  public:
    enum class Result { Read, Missing, Refused };

    // Reads all of `path` into `text`. Missing: nothing at the path (a first start). Refused:
    // `error` says why, naming the path ("PATH: is a FIFO, not a plain file", "PATH: is larger than
    // N bytes", "PATH: cannot read (reason)"); the caller logs it as one line.
    static Result ReadStored(const std::string& path, size_t limit, std::string& text,
                             std::string& error);
};

}  // namespace engine
