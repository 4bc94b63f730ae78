#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {
namespace {

struct Output {
    std::atomic<bool> attached{false};
    int frequency = 44100;
    std::mutex lock;  // guards `voices` between the main thread and the output's thread
    std::vector<std::shared_ptr<AudioMixer::Voice>> voices;
};

// Never destroyed: an output's thread may still be mixing while the process runs its exit
// handlers, and must not find the voices freed under it.
Output& O() {
    static Output* o = new Output;
    return *o;
}

// Adds one voice into a stereo float buffer; false when it has finished.
bool MixVoice(AudioMixer::Voice& v, float* out, int frames, int deviceRate, float master) {
    if (!v.playing.load()) return false;
    const AudioClip& c = *v.clip;
    const int n = c.frameCount();
    if (n == 0) return false;
    const double step = double(c.frequency) / double(deviceRate);
    const int group = v.group.load();
    const float groupGain = group >= 0 && group < AudioMixer::kGroupCount
                                ? AudioMixer::groupVolume[group].load()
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

}  // namespace

void AudioMixer::Mix(std::vector<std::shared_ptr<Voice>>& voices, float* out, int frames,
                     int deviceRate) {
    const float master = masterVolume.load();
    std::erase_if(voices,
                  [&](const auto& v) { return !MixVoice(*v, out, frames, deviceRate, master); });
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Play(const std::shared_ptr<Voice>& voice) {
    if (!voice || !voice->clip) return;
    Output& o = O();
    // Checked under the lock, so a voice never slips in after the output detached.
    std::lock_guard<std::mutex> g(o.lock);
    if (o.attached) o.voices.push_back(voice);
}

void AudioMixer::AdvanceSilently(Voice& v, float seconds) {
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

void AudioMixer::AttachOutput(int frequency) {
    Output& o = O();
    std::lock_guard<std::mutex> g(o.lock);
    o.frequency = std::max(1, frequency);
    o.attached = true;
}

void AudioMixer::DetachOutput() {
    Output& o = O();
    std::lock_guard<std::mutex> g(o.lock);
    o.attached = false;
    o.voices.clear();
}

bool AudioMixer::hasOutput() {
    return O().attached.load();
}

int AudioMixer::outputFrequency() {
    Output& o = O();
    std::lock_guard<std::mutex> g(o.lock);
    return o.frequency;
}

void AudioMixer::MixPlaying(float* out, int frames) {
    Output& o = O();
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard<std::mutex> g(o.lock);
    Mix(o.voices, out, frames, o.frequency);
}

}  // namespace engine
