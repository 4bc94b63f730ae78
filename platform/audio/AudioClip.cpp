#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples,
                                                  int channels, int frequency) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->samples = std::move(samples);
    c->channels = std::max(1, channels);
    c->frequency = std::max(1, frequency);
    return c;
}

}  // namespace engine
