#include "content/CreatureSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace {

constexpr float kTwoPi = 6.28318531f;

// Deterministic white noise in [-1, 1].
class Noise {
  public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / float(1u << 23) - 1.0f;
    }

  private:
    uint32_t state_ = 12345u;
};

// A buzzy voice: a sawtooth whose pitch follows `pitch(t)`, softened by a one-pole low-pass,
// with breath noise mixed in, shaped by `envelope(t)`.
template <class Pitch, class Envelope>
std::vector<float> Voice(float seconds, Pitch pitch, Envelope envelope, float breath,
                         float smoothing) {
    const int n = int(seconds * CreatureSounds::kRate);
    std::vector<float> out(n);
    Noise noise;
    float phase = 0, low = 0;
    for (int i = 0; i < n; ++i) {
        const float t = float(i) / CreatureSounds::kRate;
        phase += pitch(t) / CreatureSounds::kRate;
        phase -= std::floor(phase);
        const float raw = (2.0f * phase - 1.0f) + breath * noise.Next();
        low += smoothing * (raw - low);
        out[i] = std::clamp(low * envelope(t), -1.0f, 1.0f);
    }
    return out;
}

float Bump(float t, float start, float length) {
    if (t < start || t > start + length) return 0.0f;
    return std::sin(3.14159265f * (t - start) / length);
}

}  // namespace

std::shared_ptr<engine::AudioClip> CreatureSounds::Grunt() {
    // Two short snorts, the second a little lower.
    auto pitch = [](float t) { return t < 0.17f ? 210.0f - 300.0f * t : 170.0f - 200.0f * t; };
    auto envelope = [](float t) {
        return 0.7f * Bump(t, 0.0f, 0.14f) + 0.6f * Bump(t, 0.18f, 0.16f);
    };
    return engine::AudioClip::FromSamples("pig_grunt", Voice(0.36f, pitch, envelope, 0.5f, 0.25f),
                                          1, kRate);
}

std::shared_ptr<engine::AudioClip> CreatureSounds::Groan() {
    // A long low moan that wavers and sinks.
    auto pitch = [](float t) { return 95.0f - 18.0f * t + 6.0f * std::sin(kTwoPi * 4.5f * t); };
    auto envelope = [](float t) {
        return 0.6f * Bump(t, 0.0f, 1.3f) * (0.8f + 0.2f * std::sin(kTwoPi * 3.0f * t));
    };
    return engine::AudioClip::FromSamples("zombie_groan", Voice(1.3f, pitch, envelope, 0.3f, 0.12f),
                                          1, kRate);
}

std::shared_ptr<engine::AudioClip> CreatureSounds::Hit() {
    // A thump under a short burst of noise, both dying away fast.
    const int n = int(0.18f * kRate);
    std::vector<float> out(n);
    Noise noise;
    float low = 0;
    for (int i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        low += 0.35f * (noise.Next() - low);
        const float thump = std::sin(kTwoPi * (140.0f - 250.0f * t) * t) * std::exp(-t * 25.0f);
        out[i] = std::clamp(0.7f * thump + 0.6f * low * std::exp(-t * 45.0f), -1.0f, 1.0f);
    }
    return engine::AudioClip::FromSamples("weapon_hit", std::move(out), 1, kRate);
}
