#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Component.h"

namespace engine {

// Plays a clip at a volume, once or looping. Sounds are not placed in space. Disabling or
// destroying the source stops its sounds.
class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    // Ambient sounds (weather, wind) or effects (everything else), for the player's volumes.
    AudioMixer::Group group = AudioMixer::kEffects;

    void Play();
    void Stop();
    // Plays another clip over whatever plays, at volume × `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    bool isPlaying() const;
    // Seconds into the clip being played.
    float time() const;

    void Start() override;
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

  private:
    std::shared_ptr<AudioMixer::Voice> voice_;
    struct Shot {
        std::shared_ptr<AudioMixer::Voice> voice;
        float scale;
    };
    std::vector<Shot> shots_;
};

}  // namespace engine
