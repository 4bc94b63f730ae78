#pragma once

#include <atomic>
#include <memory>

namespace engine {

class AudioClip;

// The sound output: SDL mixes the playing voices on its audio thread. When no device opens (no
// sound card, SDL_AUDIODRIVER=dummy, --mute) nothing is heard and everything else goes on: voices
// still advance in time, so a sound "finishes" as it would have.
class AudioDevice {
  public:
    // One playing sound. The main thread sets volume, loop and stop; the mixer moves the position.
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::atomic<double> position{0.0};  // in frames of the clip
        std::atomic<float> volume{1.0f};
        std::atomic<bool> loop{false};
        std::atomic<bool> playing{true};
    };

    // Opens the default device unless `mute`; true when sound will be heard.
    static bool Open(bool mute);
    static void Close();
    static bool isOpen();
    static int frequency();
    static inline std::atomic<float> masterVolume{1.0f};

    static void Play(const std::shared_ptr<Voice>& voice);
    // Moves a voice on by `seconds` when no device does it (silent runs).
    static void AdvanceSilently(Voice& voice, float seconds);
};

}  // namespace engine
