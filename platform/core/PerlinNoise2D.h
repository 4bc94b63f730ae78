#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Random;

// Fractal 2D noise: a sum of octaves of the engine's 2D noise, each at twice the frequency and
// `persistence` times the amplitude of the one before. The random offset makes every world
// different while keeping the field a fixed function of world coordinates within one run.
class PerlinNoise2D {
  public:
    PerlinNoise2D(float scale, Random& random);

    PerlinNoise2D& SetPersistence(float p) {
        persistence = p;
        return *this;
    }
    PerlinNoise2D& SetOctaves(int n) {
        octaves = n;
        return *this;
    }

    float Noise(float x, float y) const;

    float scale;
    glm::vec2 offset;
    float persistence = 0.5f;
    int octaves = 5;
};

}  // namespace engine
