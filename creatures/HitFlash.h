#pragma once

#include <glm/vec4.hpp>

// The tint a creature's body takes for a moment when a weapon hits it: full red, or a soft pink
// when the player asked for flashes to be reduced.
class HitFlash {
  public:
    static constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kSoft{1.0f, 0.7f, 0.7f, 1.0f};

    static glm::vec4 Color();
};
