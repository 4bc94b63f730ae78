#include "platform/core/ValueNoise.h"

#include <cstddef>
#include <random>

#include <glm/common.hpp>

#include "platform/core/NoiseMath.h"

namespace engine {

ValueNoise::ValueNoise(int period, unsigned seed)
    : period_(period), values_(size_t(period * period)) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    for (float& v : values_) v = d(gen);
}

float ValueNoise::At(float u, float v) const {
    const float x = u * float(period_), y = v * float(period_);
    const int x0 = noise::FloorToInt(x), y0 = noise::FloorToInt(y);
    const float fx = noise::SmoothStep(x - float(x0)), fy = noise::SmoothStep(y - float(y0));
    const float a = Get(x0, y0), b = Get(x0 + 1, y0);
    const float c = Get(x0, y0 + 1), d = Get(x0 + 1, y0 + 1);
    return glm::mix(glm::mix(a, b, fx), glm::mix(c, d, fx), fy);
}

float ValueNoise::Get(int x, int y) const {
    x = ((x % period_) + period_) % period_;
    y = ((y % period_) + period_) % period_;
    return values_[size_t(y * period_ + x)];
}

}  // namespace engine
