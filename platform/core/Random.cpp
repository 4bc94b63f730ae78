#include "platform/core/Random.h"

#include <chrono>

namespace engine {

Random::Random()
    : Random(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

Random::Random(uint64_t seed) {
    Seed(seed);
}

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    gen_.seed(seed);
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 reaches both 0 and 1 exactly.
    const uint64_t bits = gen_() >> 40;
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

float Random::Range(float lo, float hi) {
    return lo + (hi - lo) * Value();
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> dist(lo, hi - 1);
    return dist(gen_);
}

}  // namespace engine
