#include "platform/window/SdlWebOpener.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace engine {

void SdlWebOpener::Open(const std::string& url) {
    WebOpener::Open(url);
    if (url.rfind("https://", 0) != 0) {
        Log::Write("web: not opening '" + url + "': only https addresses are opened");
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Write("web: cannot open " + url + ": " + SDL_GetError());
}

}  // namespace engine
