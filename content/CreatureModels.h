#pragma once

#include <string>
#include <vector>

#include "platform/scene/Prefab.h"

// The creature and item templates of the world scenes, modelled from boxes: the pig and the
// zombie (collider, motor, trigger volume, animator, a body whose material flashes red, a voice),
// the spawners' empty probe, and a stand-in for the meat pick-up for tests.
class CreatureModels {
  public:
    static constexpr float kZombieHeight = 1.8f;
    static constexpr float kZombieRadius = 0.3f;
    static constexpr float kPigHeight = 0.9f;
    static constexpr float kPigRadius = 0.35f;

    // A pig that leaves `meat` when it dies.
    static engine::Prefab Pig(const engine::Prefab& meat);
    // A zombie tagged "Enemy"; its animator has the states "Walk", "Zomb_attack" and "Punch".
    static engine::Prefab Zombie();
    static engine::Prefab Probe();
    // A piece of meat on the ground with a trigger volume tagged "Meat".
    static engine::Prefab Meat();
};
