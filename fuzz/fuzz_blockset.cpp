// Any bytes as a block set file: no crash, no sanitizer report, and a rejection is one line that
// names the file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/BlockSetFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A tile's picture file is read from disk; a fuzzed name could point at a device that never
    // ends. The picture reader has its own tests.
    if (text.find("file") != std::string::npos) return -1;
    std::string error;
    const auto loaded = BlockSetFile::Parse(text, "/fuzz/blocks.json", error);
    if (!loaded &&
        (error.rfind("/fuzz/blocks.json: ", 0) != 0 || error.find('\n') != std::string::npos))
        std::abort();
    return 0;
}
