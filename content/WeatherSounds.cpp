#include "content/WeatherSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace {

constexpr float kRate = float(WeatherSounds::kRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

class Noise {
  public:
    explicit Noise(unsigned seed) : gen_(seed) {}
    float White() { return dist_(gen_); }
    float Uniform(float lo, float hi) { return lo + (hi - lo) * (dist_(gen_) * 0.5f + 0.5f); }

  private:
    std::mt19937 gen_;
    std::uniform_real_distribution<float> dist_{-1.0f, 1.0f};
};

// One-pole low-pass: `a` near 0 keeps only the lowest rumble, 1 passes everything.
struct LowPass {
    float a, y = 0.0f;
    float operator()(float x) { return y += a * (x - y); }
};

// Slowly wandering value in about 0..1, for gusts and swells: noise low-passed twice.
struct Wander {
    LowPass first, second;
    explicit Wander(float a) : first{a}, second{a} {}
    float operator()(float white) {
        return std::clamp(second(first(white)) * 6.0f + 0.5f, 0.0f, 1.0f);
    }
};

void Normalize(std::vector<float>& s, float peak) {
    float m = 0.0f;
    for (float v : s) m = std::max(m, std::fabs(v));
    if (m <= 0.0f) return;
    for (float& v : s) v *= peak / m;
}

// Makes `s` (seconds + fade long) loop without a click: its last `fade` seconds are blended into
// its beginning and dropped.
std::vector<float> Loop(std::vector<float> s, float fade) {
    const size_t f = size_t(fade * kRate);
    const size_t n = s.size() - f;
    for (size_t i = 0; i < f; ++i) {
        const float t = float(i) / float(f);
        s[i] = s[i] * t + s[n + i] * (1.0f - t);
    }
    s.resize(n);
    return s;
}

// Wind: brown noise through a low-pass, swelling and easing in gusts.
std::vector<float> WindBed(float seconds, unsigned seed, float brightness, float gustiness) {
    Noise noise(seed);
    std::vector<float> s(size_t(seconds * kRate));
    LowPass body{brightness};
    LowPass hiss{brightness * 4.0f};
    Wander gust(0.00002f);
    float brown = 0.0f;
    for (float& v : s) {
        brown = brown * 0.995f + noise.White() * 0.05f;
        const float g = 1.0f - gustiness + gustiness * gust(noise.White()) * 1.6f;
        v = (body(brown) * 2.0f + hiss(noise.White()) * 0.05f) * g;
    }
    return s;
}

// Rain: hiss of countless small drops with some single nearer drops ticking through it.
std::vector<float> RainBed(float seconds, unsigned seed, float hissLevel, float dropsPerSecond) {
    Noise noise(seed);
    std::vector<float> s(size_t(seconds * kRate));
    LowPass soft{0.45f};
    LowPass floor{0.02f};
    for (float& v : s) {
        const float w = noise.White();
        const float hiss = soft(w) - floor(w);  // band-limited: no rumble, no fizz
        v = hiss * hissLevel;
    }
    const int drops = int(seconds * dropsPerSecond);
    for (int d = 0; d < drops; ++d) {
        const size_t at = size_t(noise.Uniform(0.0f, seconds - 0.02f) * kRate);
        const float level = noise.Uniform(0.05f, 0.3f);
        const float pitch = noise.Uniform(1800.0f, 4200.0f);
        for (size_t i = 0; i < size_t(0.012f * kRate) && at + i < s.size(); ++i) {
            const float t = float(i) / kRate;
            s[at + i] += level * std::exp(-t * 400.0f) * std::sin(kTwoPi * pitch * t);
        }
    }
    return s;
}

// Adds one bird call: two to four short rising or falling whistles.
void Chirp(std::vector<float>& s, Noise& noise, float at) {
    const int notes = int(noise.Uniform(2.0f, 4.99f));
    const float base = noise.Uniform(2600.0f, 4200.0f);
    const float sweep = noise.Uniform(-1500.0f, 1800.0f);
    float start = at;
    for (int n = 0; n < notes; ++n) {
        const float length = noise.Uniform(0.05f, 0.12f);
        const size_t first = size_t(start * kRate);
        float phase = 0.0f;
        for (size_t i = 0; i < size_t(length * kRate) && first + i < s.size(); ++i) {
            const float t = float(i) / kRate / length;
            phase += kTwoPi * (base + sweep * t) / kRate;
            const float envelope = std::sin(std::numbers::pi_v<float> * t);
            s[first + i] += 0.18f * envelope * envelope * std::sin(phase);
        }
        start += length + noise.Uniform(0.03f, 0.09f);
    }
}

std::shared_ptr<engine::AudioClip> Clip(const char* name, std::vector<float> s) {
    return engine::AudioClip::FromSamples(name, std::move(s), 1, WeatherSounds::kRate);
}

}  // namespace

std::shared_ptr<engine::AudioClip> WeatherSounds::Wind() {
    std::vector<float> s = WindBed(8.5f, 11, 0.02f, 0.7f);
    Normalize(s, 0.5f);
    return Clip("wind", Loop(std::move(s), 0.5f));
}

std::shared_ptr<engine::AudioClip> WeatherSounds::SnowWind() {
    std::vector<float> s = WindBed(8.5f, 12, 0.008f, 0.5f);
    Normalize(s, 0.3f);
    return Clip("snow wind", Loop(std::move(s), 0.5f));
}

std::shared_ptr<engine::AudioClip> WeatherSounds::Birds() {
    std::vector<float> s = WindBed(10.5f, 13, 0.01f, 0.4f);
    Normalize(s, 0.12f);
    Noise noise(14);
    for (float at = 0.4f; at < 9.5f; at += noise.Uniform(0.9f, 2.6f)) Chirp(s, noise, at);
    return Clip("birds", Loop(std::move(s), 0.5f));
}

std::shared_ptr<engine::AudioClip> WeatherSounds::Rain() {
    std::vector<float> s = RainBed(6.5f, 21, 0.5f, 60.0f);
    Normalize(s, 0.45f);
    return Clip("rain", Loop(std::move(s), 0.5f));
}

std::shared_ptr<engine::AudioClip> WeatherSounds::Downpour() {
    std::vector<float> s = RainBed(6.5f, 22, 0.8f, 140.0f);
    const std::vector<float> wind = WindBed(6.5f, 23, 0.015f, 0.6f);
    for (size_t i = 0; i < s.size(); ++i) s[i] += wind[i] * 0.8f;
    Normalize(s, 0.6f);
    return Clip("downpour", Loop(std::move(s), 0.5f));
}

std::shared_ptr<engine::AudioClip> WeatherSounds::Thunder() {
    const float seconds = 6.0f;
    Noise noise(31);
    std::vector<float> s(size_t(seconds * kRate));
    LowPass crackTone{0.5f};
    LowPass rumbleTone{0.012f};
    LowPass rumbleBody{0.05f};
    Wander swell(0.0001f);
    float brown = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / kRate;
        // The crack: a bright burst that dies within a fraction of a second.
        const float crack = crackTone(noise.White()) * std::exp(-t * 14.0f) * 0.9f;
        // The rumble: deep noise rolling in and out as it dies away over seconds.
        brown = brown * 0.998f + noise.White() * 0.1f;
        const float rise = std::min(1.0f, t / 0.15f);
        const float roll = 0.4f + swell(noise.White()) * 1.2f;
        const float rumble =
            rumbleBody(rumbleTone(brown)) * 8.0f * rise * std::exp(-t * 0.8f) * roll;
        s[i] = crack + rumble;
    }
    // Fade the very end so the clip stops without a click.
    const size_t tail = size_t(0.3f * kRate);
    for (size_t i = 0; i < tail; ++i) s[s.size() - 1 - i] *= float(i) / float(tail);
    Normalize(s, 0.9f);
    return Clip("thunder", std::move(s));
}
