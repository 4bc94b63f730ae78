#pragma once

#include "platform/audio/AudioMixer.h"

namespace engine {

// The sound output: the mixer played through SDL, which pulls the mix on its audio thread. When
// no device opens (no sound card, SDL_AUDIODRIVER=dummy, --mute) nothing is heard and the mixer
// goes on without an output.
class AudioDevice : public AudioMixer {
  public:
    // Opens the default device unless `mute`; true when sound will be heard.
    static bool Open(bool mute);
    static void Close();
    static bool isOpen();
    static int frequency();
};

}  // namespace engine
