#include "platform/audio/sdl/AudioDevice.h"

#include <SDL.h>

#include <string>

#ifndef __EMSCRIPTEN__
#include "platform/audio/sdl/AlsaErrorSilencer.h"
#endif
#include "platform/core/Log.h"

namespace engine {
namespace {

SDL_AudioDeviceID device = 0;

void Callback(void*, Uint8* stream, int len) {
    AudioMixer::MixPlaying(reinterpret_cast<float*>(stream), len / int(sizeof(float) * 2));
}

}  // namespace

bool AudioDevice::Open(bool mute) {
    if (mute) {
        Close();
        return false;
    }
    if (device) return true;
#ifndef __EMSCRIPTEN__
    AlsaErrorSilencer::Install();  // desktop only: the browser has no ALSA to quiet
#endif
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Write(std::string("audio: no sound (") + SDL_GetError() + ")");
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device) {
        Log::Write(std::string("audio: no sound device (") + SDL_GetError() + ")");
        return false;
    }
    AttachOutput(have.freq);
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void AudioDevice::Close() {
    if (!device) return;
    // Closing waits for the audio thread, so no mix runs while the voices are dropped.
    SDL_CloseAudioDevice(device);
    device = 0;
    DetachOutput();
}

bool AudioDevice::isOpen() {
    return device != 0;
}

int AudioDevice::frequency() {
    return outputFrequency();
}

}  // namespace engine
