// Any bytes as the stored options file: no crash, no sanitizer report; a damaged file reads as
// the defaults with one log line, every value read is within its range, and changing an option
// then replaces the file with one that reads back without a word.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "options/Options.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/blockisle-fuzz-options-" + std::to_string(::getpid());
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Options o;
    const bool read = o.Load(path);
    if (engine::Log::Lines().size() > 1) std::abort();  // reported once at most
    for (const auto& line : engine::Log::Lines())
        if (line.rfind("options: ", 0) != 0) std::abort();
    if (!read && (!o.damaged() || engine::Log::Lines().empty())) std::abort();
    for (int k = 0; k < Options::kKeyCount; ++k) {
        const Options::Descriptor& d = Options::Describe(Options::Key(k));
        const double v = o.Get(Options::Key(k));
        if (!(v >= d.min && v <= d.max)) std::abort();
        if (!read && v != d.defaultValue) std::abort();
    }
    o.Set(Options::kFov, 75);
    engine::Log::Clear();
    Options again;
    if (!again.Load(path) || !engine::Log::Lines().empty()) std::abort();
    for (int k = 0; k < Options::kKeyCount; ++k)
        if (again.Get(Options::Key(k)) != o.Get(Options::Key(k))) std::abort();
    return 0;
}
