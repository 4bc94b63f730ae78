#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "creatures/CreatureHabits.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

namespace engine {
class AudioClip;
class GameObject;
class MeshRenderer;
}  // namespace engine
class CharacterMotor;

// A pig: wanders slowly to random points within 10 units, a new one every 7 s or on arrival.
// Once hurt it flees for good, to points within 20 units every 2 s at four times the speed.
// Weapon hits cost it health by weapon and flash it red; at 0 health it leaves its meat and goes.
// Outside the training scene it also goes after 200 s. Gravity and jumps come from its motor;
// this component moves it toward its destination itself.
class AnimalAI : public engine::Component {
  public:
    static constexpr float kCalmSpeed = 1.0f;
    static constexpr float kFleeSpeed = 4.0f;
    static constexpr float kCalmRange = 10.0f;
    static constexpr float kFleeRange = 20.0f;
    static constexpr float kCalmTime = 7.0f;
    static constexpr float kFleeTime = 2.0f;
    static constexpr float kLifetime = 200.0f;
    static constexpr float kRedTime = CreatureHabits::kRedTime;
    static constexpr int kStuckFrames = CreatureHabits::kStuckFrames;
    static constexpr float kOff = CreatureHabits::kOff;

    // Health lost to a hit by a collider with this tag; 0 for anything but a weapon.
    static int Damage(const std::string& tag);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;

    void HP_Deal(const std::string& name_weapon);

    bool fight_no = false;
    float rand_pos_x = 0.0f, rand_pos_z = 0.0f;
    glm::vec3 rand_pos_vec{0.0f};
    glm::vec3 rand_look_at{0.0f};
    engine::Handle<CharacterMotor> motor;
    float jumpPressedTime = kOff;
    int test_pos = 0;
    int pos_x = 0, pos_z = 0;
    bool posle_prizhka = false;
    float time_go_point = kCalmTime;
    int HP = 100;
    // Scene data: the visible body, whose renderer's material is flashed.
    engine::Handle<engine::GameObject> meshpig;
    engine::Handle<engine::MeshRenderer> rend;
    float time_red = kOff;
    // Scene data: the meat pick-up left on death.
    engine::Prefab meat;
    float TIme_LIVe = kLifetime;
    bool is_train = false;
    // Scene data: played on the pig's own sound source when a weapon hurts it.
    std::shared_ptr<engine::AudioClip> hitClip;

  private:
    void ChooseDestination(float range);
    void FaceDestination();
    void SetColor(const glm::vec4& c);
};
