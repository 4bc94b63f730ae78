#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved float samples in [-1, 1] at their own rate. Made by code
// (synthesised rain, thunder) or read from a file by AudioClipLoader.
class AudioClip {
  public:
    std::string name;
    int frequency = 44100;
    int channels = 1;
    std::vector<float> samples;

    int frameCount() const {
        return channels > 0 ? static_cast<int>(samples.size()) / channels : 0;
    }
    float length() const { return frequency > 0 ? float(frameCount()) / float(frequency) : 0.0f; }

    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                  int channels = 1, int frequency = 44100);
};

}  // namespace engine
