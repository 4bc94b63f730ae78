#pragma once

namespace engine {

// The engine's 2D gradient noise: smooth, deterministic (the same point always gives the same
// value), 0.5 at every integer point, values in 0..1 with mean 0.5. Repeats every 256 units.
float PerlinNoise(float x, float y);

}  // namespace engine
