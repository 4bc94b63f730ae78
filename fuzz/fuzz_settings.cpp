// Any bytes as the stored settings file: no crash, no sanitizer report; a damaged file reads as
// defaults with one log line, and storing a setting then replaces it with a readable file.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/blockisle-fuzz-settings-" + std::to_string(::getpid());
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::Settings s(path);
        s.GetInt("FirstTimeApp");
        if (engine::Log::Lines().size() > 1) std::abort();  // reported once at most
        for (const auto& line : engine::Log::Lines())
            if (line.rfind("settings: ", 0) != 0) std::abort();
        s.SetInt("FirstTimeApp", 1);
    }
    engine::Log::Clear();
    engine::Settings again(path);
    if (again.GetInt("FirstTimeApp") != 1 || !engine::Log::Lines().empty()) std::abort();
    return 0;
}
