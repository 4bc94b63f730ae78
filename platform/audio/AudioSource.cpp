#include "platform/audio/AudioSource.h"

#include "platform/runtime/Engine.h"

namespace engine {

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    if (voice_) voice_->playing = false;
    voice_.reset();
    if (!clip) return;
    voice_ = std::make_shared<AudioMixer::Voice>();
    voice_->clip = clip;
    voice_->volume = mute ? 0.0f : volume;
    voice_->loop = loop;
    voice_->group = group;
    AudioMixer::Play(voice_);
}

void AudioSource::Stop() {
    if (voice_) voice_->playing = false;
    voice_.reset();
    for (auto& s : shots_) s.voice->playing = false;
    shots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!shot) return;
    auto v = std::make_shared<AudioMixer::Voice>();
    v->clip = std::move(shot);
    v->volume = mute ? 0.0f : volume * volumeScale;
    v->group = group;
    AudioMixer::Play(v);
    shots_.push_back({v, volumeScale});
}

bool AudioSource::isPlaying() const {
    return voice_ && voice_->playing.load();
}

float AudioSource::time() const {
    if (!voice_ || !voice_->clip || voice_->clip->frequency <= 0) return 0.0f;
    return float(voice_->position.load() / voice_->clip->frequency);
}

void AudioSource::Update() {
    // Volume and loop changes reach the mixer at once; without a device the sounds run silently.
    const bool silent = !AudioMixer::hasOutput();
    const float dt = engine().time().unscaledDeltaTime;
    if (voice_) {
        voice_->volume = mute ? 0.0f : volume;
        voice_->loop = loop;
        if (silent) AudioMixer::AdvanceSilently(*voice_, dt);
    }
    for (auto& s : shots_) {
        s.voice->volume = mute ? 0.0f : volume * s.scale;
        if (silent) AudioMixer::AdvanceSilently(*s.voice, dt);
    }
    std::erase_if(shots_, [](const Shot& s) { return !s.voice->playing.load(); });
}

}  // namespace engine
