#pragma once

namespace engine {

// Without a sound card the ALSA library prints its own configuration errors ("ALSA lib conf.c:…
// Unknown PCM default") straight to standard error while SDL probes for a device, before the
// game's one clear line about it. Install() hands the library a handler that drops them. ALSA
// is loaded by SDL at run time, so it is reached the same way; without it nothing happens.
class AlsaErrorSilencer {
  public:
    static void Install();
};

}  // namespace engine
