#pragma once

#include <glm/glm.hpp>

namespace engine {

class Scene;

// The light of the sky itself while the sun stands near the horizon: the sun's own light on the
// world fades out there, but the glowing sky still lights the land for a while, warm as the
// horizon looks. Nothing when the sun is high or well below the horizon.
class Twilight {
  public:
    // `sunHeight`: the height of the direction towards the sun, -1 (nadir) to 1 (zenith).
    static glm::vec3 Light(float sunHeight);
    // The same for the strongest directional light of the scene; nothing without one.
    static glm::vec3 Light(const Scene& scene);
};

}  // namespace engine
