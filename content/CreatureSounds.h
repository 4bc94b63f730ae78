#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

// The creatures' sounds, synthesised: a pig's grunt, a zombie's groan and the thud of a weapon
// hit. The same clips every run.
class CreatureSounds {
  public:
    static constexpr int kRate = 22050;

    static std::shared_ptr<engine::AudioClip> Grunt();
    static std::shared_ptr<engine::AudioClip> Groan();
    static std::shared_ptr<engine::AudioClip> Hit();
};
