#pragma once

#include <memory>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

// Lets a creature be heard now and then: plays its clip on the object's sound source at random
// intervals, only while the player is within earshot, softer with distance (sounds are not placed
// in space, so a wave across the island must not groan in the player's ear).
class CreatureVoice : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> clip;
    float minInterval = 4.0f;
    float maxInterval = 10.0f;
    float hearingDistance = 16.0f;
    float volume = 0.8f;

    void Start() override;
    void Update() override;

    // Loudness at `distance` from the player: full at 0, nothing from `hearingDistance` on.
    float VolumeAt(float distance) const;

  private:
    engine::Handle<engine::GameObject> player_;
    float timer_ = 0.0f;
};
