#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

// The weather's sounds, synthesised from seeded noise when a world scene is set up: looping
// ambient beds (birds over a light breeze, wind, rain, a downpour, a soft snowy wind) and one
// thunder clap. The same seed gives the same sound every time.
class WeatherSounds {
  public:
    static constexpr int kRate = 22050;

    static std::shared_ptr<engine::AudioClip> Birds();
    static std::shared_ptr<engine::AudioClip> Wind();
    static std::shared_ptr<engine::AudioClip> Rain();
    static std::shared_ptr<engine::AudioClip> Downpour();
    static std::shared_ptr<engine::AudioClip> SnowWind();
    static std::shared_ptr<engine::AudioClip> Thunder();
};
