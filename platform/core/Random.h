#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's single random generator. Float ranges include both ends, integer ranges exclude
// the upper end. Seeded from the clock unless a seed is given, so a run can be replayed.
class Random {
  public:
    Random();
    explicit Random(uint64_t seed);

    void Seed(uint64_t seed);
    uint64_t GetSeed() const { return seed_; }

    float Range(float lo, float hi);  // [lo, hi]
    int Range(int lo, int hi);        // [lo, hi); lo when hi <= lo
    float Value();                    // [0, 1]

  private:
    uint64_t seed_ = 0;
    std::mt19937_64 gen_;
};

}  // namespace engine
