#pragma once

#include <vector>

namespace engine {

// Smooth value noise in 0..1 on a lattice of `period` x `period` cells across the unit square,
// wrapping at its edges so a picture drawn from it tiles. Cheaper and blurrier than gradient
// noise; the seed fixes the lattice values.
class ValueNoise {
  public:
    ValueNoise(int period, unsigned seed);

    // u, v in [0, 1): one period across.
    float At(float u, float v) const;

  private:
    float Get(int x, int y) const;

    int period_;
    std::vector<float> values_;
};

}  // namespace engine
