#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {

// Small round particles (rain, snow, sparks) simulated on the CPU in world space. While emission
// is on, new particles appear at `rateOverTime` per second of game time inside a box around the
// object and fly off along `direction`; each lives `startLifetime` seconds. Switching emission off
// lets the living ones finish.
class ParticleSystem : public Component {
  public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
    };

    bool emissionEnabled = true;
    float rateOverTime = 20.0f;
    float startLifetime = 2.0f;
    float startSpeed = 1.0f;
    float startSize = 0.1f;  // world units
    glm::vec4 startColor{1.0f};
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spread = 0.2f;                    // random sideways part of the start velocity
    glm::vec3 shapeSize{1.0f, 0.0f, 1.0f};  // emission box, centred on the object
    float gravityModifier = 0.0f;           // multiples of 9.81 downwards
    // Above 0, each particle is drawn as a thin streak along the way it travelled in the last
    // `stretch` seconds (falling rain) instead of a round point.
    float stretch = 0.0f;
    int maxParticles = 2000;

    void SetEmission(bool on) { emissionEnabled = on; }
    void Emit(int count);
    void Clear() { particles_.clear(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Update() override;

  private:
    void Spawn();
    std::vector<Particle> particles_;
    float emitDebt_ = 0.0f;
};

}  // namespace engine
