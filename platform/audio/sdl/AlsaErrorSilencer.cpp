#include "platform/audio/sdl/AlsaErrorSilencer.h"

#include <dlfcn.h>

namespace engine {
namespace {

// The shape of ALSA's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* fmt, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void Drop(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void AlsaErrorSilencer::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Kept open for the life of the process: the library holds a pointer to our handler.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(Drop);
}

}  // namespace engine
