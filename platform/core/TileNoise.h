#pragma once

#include <cstdint>

namespace engine {

// White noise in 0..1 for an integer point and a seed: an integer hash, so it repeats nowhere
// and is the same on every run and platform.
float HashNoise(int x, int y, uint32_t seed);

// Gradient noise in about -1..1 that repeats every `period` units in x and y (a power of two up
// to 256), so a picture drawn from it tiles without a seam; z picks one of many such fields.
float TileablePerlinNoise(float x, float y, float z, int period);

}  // namespace engine
