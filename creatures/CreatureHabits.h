#pragma once

#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Handle.h"

namespace engine {
class AudioClip;
class GameObject;
class MeshRenderer;
}  // namespace engine

// What the pig (AnimalAI) and the zombie (ZombieAI) do alike, kept in one place so a fix to one
// is a fix to both: the check for being stuck on a block, and the red flash and sound of a hit.
// The state stays in each creature's own fields (test_pos, pos_x, ...), passed in here.
class CreatureHabits {
  public:
    static constexpr float kOff = -100.0f;
    static constexpr float kRedTime = 0.15f;
    static constexpr int kStuckFrames = 60;

    // Run each frame the creature walks, after `test_pos` was counted up: once every
    // kStuckFrames frames, a creature whose cell column kept its x or its z since the last check
    // is taken to be stuck (one walking along an axis keeps the other, so it jumps at every
    // check): it presses jump for 0.3 s from `now` and skips its next step.
    static void CheckStuck(const glm::vec3& here, double now, int& test_pos, int& pos_x, int& pos_z,
                           float& jumpPressedTime, bool& posle_prizhka);

    // A hit for `damage` (nothing for 0): the health goes down, the body flashes red for
    // kRedTime (HitFlash::Color) and the hit sound plays on the creature's own sound source.
    static void Hit(engine::GameObject& creature, int damage, int& HP, float& time_red,
                    const engine::Handle<engine::MeshRenderer>& rend,
                    const std::shared_ptr<engine::AudioClip>& hitClip);
    // Counts the red flash down by `dt`; the body is white again when it ends.
    static void FadeFlash(float dt, float& time_red,
                          const engine::Handle<engine::MeshRenderer>& rend);
    static void SetColor(const engine::Handle<engine::MeshRenderer>& rend, const glm::vec4& c);
};
