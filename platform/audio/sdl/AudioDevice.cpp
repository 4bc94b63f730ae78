#include "platform/audio/sdl/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "platform/audio/sdl/AlsaErrorSilencer.h"
#include "platform/audio/sdl/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/audio/sdl/AudioClip.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

struct Mixer {
    SDL_AudioDeviceID device = 0;
    int frequency = 44100;
    std::mutex lock;  // guards `voices` between the main thread and the audio thread
    std::vector<std::shared_ptr<AudioDevice::Voice>> voices;
};

Mixer& M() {
    static Mixer m;
    return m;
}

// Adds one voice into a stereo float buffer; false when it has finished.
bool MixVoice(AudioDevice::Voice& v, float* out, int frames, int deviceRate, float master) {
    if (!v.playing.load()) return false;
    const AudioClip& c = *v.clip;
    const int n = c.frameCount();
    if (n == 0) return false;
    const double step = double(c.frequency) / double(deviceRate);
    const int group = v.group.load();
    const float groupGain = group >= 0 && group < AudioDevice::kGroupCount
                                ? AudioDevice::groupVolume[group].load()
                                : 1.0f;
    const float gain = v.volume.load() * master * groupGain;
    double pos = v.position.load();
    const bool loop = v.loop.load();
    for (int i = 0; i < frames; ++i) {
        if (pos >= n) {
            if (!loop) {
                v.playing = false;
                break;
            }
            pos = std::fmod(pos, double(n));
        }
        const int i0 = int(pos);
        const int i1 = (i0 + 1 < n) ? i0 + 1 : (loop ? 0 : i0);
        const float t = float(pos - i0);
        for (int ch = 0; ch < 2; ++ch) {
            const int src = std::min(ch, c.channels - 1);
            const float a = c.samples[size_t(i0) * c.channels + src],
                        b = c.samples[size_t(i1) * c.channels + src];
            out[i * 2 + ch] += (a + (b - a) * t) * gain;
        }
        pos += step;
    }
    v.position = pos;
    return v.playing.load();
}

void Callback(void*, Uint8* stream, int len) {
    Mixer& m = M();
    float* out = reinterpret_cast<float*>(stream);
    const int frames = len / int(sizeof(float) * 2);
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard<std::mutex> g(m.lock);
    AudioDevice::Mix(m.voices, out, frames, m.frequency);
}

}  // namespace

void AudioDevice::Mix(std::vector<std::shared_ptr<Voice>>& voices, float* out, int frames,
                      int deviceRate) {
    const float master = masterVolume.load();
    std::erase_if(voices,
                  [&](const auto& v) { return !MixVoice(*v, out, frames, deviceRate, master); });
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

bool AudioDevice::Open(bool mute) {
    Mixer& m = M();
    if (mute) {
        Close();
        return false;
    }
    if (m.device) return true;
    AlsaErrorSilencer::Install();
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
    m.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!m.device) {
        Log::Write(std::string("audio: no sound device (") + SDL_GetError() + ")");
        return false;
    }
    m.frequency = have.freq;
    SDL_PauseAudioDevice(m.device, 0);
    return true;
}

void AudioDevice::Close() {
    Mixer& m = M();
    if (!m.device) return;
    SDL_CloseAudioDevice(m.device);
    m.device = 0;
    std::lock_guard<std::mutex> g(m.lock);
    m.voices.clear();
}

bool AudioDevice::isOpen() {
    return M().device != 0;
}
int AudioDevice::frequency() {
    return M().frequency;
}

void AudioDevice::Play(const std::shared_ptr<Voice>& voice) {
    if (!voice || !voice->clip || !isOpen()) return;
    std::lock_guard<std::mutex> g(M().lock);
    M().voices.push_back(voice);
}

void AudioDevice::AdvanceSilently(Voice& v, float seconds) {
    if (!v.playing.load() || !v.clip) return;
    const int n = v.clip->frameCount();
    double pos = v.position.load() + double(seconds) * v.clip->frequency;
    if (pos >= n) {
        if (v.loop.load() && n > 0)
            pos = std::fmod(pos, double(n));
        else
            v.playing = false;
    }
    v.position = pos;
}

}  // namespace engine
