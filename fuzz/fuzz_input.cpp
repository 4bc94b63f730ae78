// Any bytes as a scripted input file: no crash, no sanitizer report; a rejection is one line,
// and an accepted timeline plays through without fault.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto input = engine::ScriptedInput::Parse(text, error);
    if (!input) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const long last = std::min(input->lastFrame(), 2000L);
    for (long f = 0; f <= last + 1; ++f) {
        engine::InputFrame frame;
        input->Poll(f, frame);
    }
    return 0;
}
