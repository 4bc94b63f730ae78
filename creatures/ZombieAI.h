#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "creatures/CreatureHabits.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class MeshRenderer;
}  // namespace engine
class CharacterMotor;

// A zombie: walks straight at the player, each one aiming at its own small offset around the
// player so that a wave spreads out, jumps when it seems stuck on a block and, inside the player's
// attack-range zone, turns to the player and takes 10 health every 1.3 s. Weapon hits cost it
// health by weapon and flash it red; it dies at 0 health and goes after 220 s in any case.
// Gravity and jumps come from its motor; this component moves it horizontally itself.
class ZombieAI : public engine::Component {
  public:
    static constexpr float kSpeed = 3.0f;
    // The least distance, across the ground, between a zombie and the player: the body stays in
    // front of the camera's near plane (and well inside the player's reach) instead of walking
    // into the view as flat, clipped boxes.
    static constexpr float kKeepAway = 0.9f;
    static constexpr float kAttackInterval = 1.3f;
    static constexpr float kLifetime = 220.0f;
    static constexpr float kRedTime = CreatureHabits::kRedTime;
    static constexpr float kDamageToPlayer = 10.0f;
    static constexpr int kStuckFrames = CreatureHabits::kStuckFrames;
    // Marks a timer that is not running.
    static constexpr float kOff = CreatureHabits::kOff;
    static constexpr int kOffsets = 10;

    // Health lost to a hit by a collider with this tag; 0 for anything but a weapon.
    static int Damage(const std::string& tag);
    // The approach offset (x, z) of `rand_mesto`; none outside the table.
    static bool Offset(int rand_mesto, glm::vec2& offset);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;

    void HP_Deal(const std::string& name_weapon);
    void Player_Attack();
    void TargetMove_Player();
    // Steps back out to `kKeepAway` from the player, whoever walked into whom.
    void KeepOutOfTheCamera();

    engine::Handle<engine::GameObject> player;
    glm::vec3 vc_player{0.0f};
    int test_pos = 0;
    int pos_x = 0, pos_z = 0;
    float jumpPressedTime = kOff;
    engine::Handle<CharacterMotor> motor;
    // Set and cleared by the player's attack-range zone.
    bool player_dist = false;
    engine::Handle<engine::Animator> anim;
    bool anim_reset = false;
    bool posle_prizhka = false;
    int HP = 100;
    // Scene data: the visible body, whose renderer's material is flashed.
    engine::Handle<engine::GameObject> meshzomb;
    engine::Handle<engine::MeshRenderer> rend;
    float time_red = kOff;
    // Set by the spawner: the row of the approach-offset table.
    int rand_mesto = 0;
    float time_to_attack_player = kOff;
    float time_alive = 0.0f;
    // Scene data: played on the zombie's own sound source when a weapon hurts it.
    std::shared_ptr<engine::AudioClip> hitClip;

  private:
    void SetColor(const glm::vec4& c);
    void FacePlayer();
    void ResetTriggers();
};
