#pragma once

#include <atomic>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

// The sound output: SDL mixes the playing voices on its audio thread. When no device opens (no
// sound card, SDL_AUDIODRIVER=dummy, --mute) nothing is heard and everything else goes on: voices
// still advance in time, so a sound "finishes" as it would have.
class AudioDevice {
  public:
    // Each sound belongs to a group whose volume the player sets apart from the others.
    enum Group { kEffects, kAmbient, kGroupCount };

    // One playing sound. The main thread sets volume, loop and stop; the mixer moves the position.
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::atomic<double> position{0.0};  // in frames of the clip
        std::atomic<float> volume{1.0f};
        std::atomic<bool> loop{false};
        std::atomic<bool> playing{true};
        std::atomic<int> group{kEffects};
    };

    // Opens the default device unless `mute`; true when sound will be heard.
    static bool Open(bool mute);
    static void Close();
    static bool isOpen();
    static int frequency();
    static inline std::atomic<float> masterVolume{1.0f};
    static inline std::atomic<float> groupVolume[kGroupCount] = {1.0f, 1.0f};

    // Adds the voices into a stereo float buffer of `frames` frames at `deviceRate` (the audio
    // thread's mix) and drops those that finished.
    static void Mix(std::vector<std::shared_ptr<Voice>>& voices, float* out, int frames,
                    int deviceRate);

    static void Play(const std::shared_ptr<Voice>& voice);
    // Moves a voice on by `seconds` when no device does it (silent runs).
    static void AdvanceSilently(Voice& voice, float seconds);
};

}  // namespace engine
