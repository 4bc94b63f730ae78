#pragma once

#include <atomic>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

// What is heard: the playing voices, the player's volumes and the mix. An output device
// (audio/sdl) attaches itself and pulls the mix on its own thread; with none attached (no sound
// card, --mute, tests) nothing is heard and everything else goes on: sources advance their
// voices in time, so a sound "finishes" as it would have.
class AudioMixer {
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

    static inline std::atomic<float> masterVolume{1.0f};
    static inline std::atomic<float> groupVolume[kGroupCount] = {1.0f, 1.0f};

    // Adds the voices into a stereo float buffer of `frames` frames at `deviceRate` and drops
    // those that finished.
    static void Mix(std::vector<std::shared_ptr<Voice>>& voices, float* out, int frames,
                    int deviceRate);

    // Hands a voice to the attached output; without one it is not kept (see AdvanceSilently).
    static void Play(const std::shared_ptr<Voice>& voice);
    // Moves a voice on by `seconds` when no output does it (silent runs).
    static void AdvanceSilently(Voice& voice, float seconds);

    // The output's side. Attach: voices played from now on are mixed at `frequency`. Detach
    // drops every playing voice. MixPlaying fills a stereo buffer of `frames` frames with them,
    // from the output's thread.
    static void AttachOutput(int frequency);
    static void DetachOutput();
    static bool hasOutput();
    static int outputFrequency();
    static void MixPlaying(float* out, int frames);
};

}  // namespace engine
