#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/runtime/Engine.h"
#include "platform/scene/Transform.h"

namespace engine {

void ParticleSystem::Spawn() {
    if (int(particles_.size()) >= maxParticles) return;
    Random& r = engine().random();
    const glm::vec3 offset(r.Range(-0.5f, 0.5f) * shapeSize.x, r.Range(-0.5f, 0.5f) * shapeSize.y,
                           r.Range(-0.5f, 0.5f) * shapeSize.z);
    const glm::vec3 jitter(r.Range(-spread, spread), r.Range(-spread, spread),
                           r.Range(-spread, spread));
    const glm::vec3 dir = transform().TransformDirection(direction) + jitter;
    particles_.push_back(
        {transform().TransformPoint(offset), dir * startSpeed, 0.0f, startLifetime});
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Update() {
    const float dt = engine().time().deltaTime;
    const glm::vec3 gravity(0.0f, -9.81f * gravityModifier, 0.0f);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emissionEnabled) {
        emitDebt_ = 0.0f;
        return;
    }
    emitDebt_ += rateOverTime * dt;
    // A long frame (a hitch) should not burst thousands of particles at once.
    emitDebt_ = std::min(emitDebt_, float(maxParticles));
    while (emitDebt_ >= 1.0f) {
        Spawn();
        emitDebt_ -= 1.0f;
    }
}

}  // namespace engine
