#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace engine {

// Reads sound files into clips: WAV through SDL, Ogg Vorbis through stb.
class AudioClipLoader {
  public:
    // By extension: ".wav" or ".ogg". None with a reason in `error` when the file cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::string& path, std::string& error);
};

}  // namespace engine
