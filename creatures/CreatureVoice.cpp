#include "creatures/CreatureVoice.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"

void CreatureVoice::Start() {
    if (engine::GameObject* p = engine().scene().FindWithTag("Player")) player_ = p->handle();
    timer_ = engine().random().Range(0.0f, maxInterval);
}

float CreatureVoice::VolumeAt(float distance) const {
    if (hearingDistance <= 0.0f) return 0.0f;
    const float f = std::clamp(1.0f - distance / hearingDistance, 0.0f, 1.0f);
    return volume * f * f;
}

void CreatureVoice::Update() {
    timer_ -= engine().time().deltaTime;
    if (timer_ > 0.0f) return;
    timer_ = engine().random().Range(minInterval, maxInterval);
    const engine::GameObject* p = player_.get();
    if (!p || !clip) return;
    const float loud = VolumeAt(glm::distance(p->transform().position(), transform().position()));
    if (loud <= 0.0f) return;
    if (auto* source = gameObject().GetComponent<engine::AudioSource>())
        source->PlayOneShot(clip, loud);
}
