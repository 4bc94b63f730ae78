#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "shared/SharedState.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The player's first-person hands (on the object tagged "Hand"): they show the held item, swing
// a weapon on a press of the primary pointer, eat a held piece of meat 1.5 s after the press and
// keep the shared flag `attack` up while a swing lasts, which switches the weapons' hit volumes
// on. The held item is a name: "no" (empty hands, the only state in which blocks are edited),
// "Axe", "Pick", "Sword", "Lopata", "Meat"; "HealthPack" is accepted by the use rule.
class PlayerCOntr : public engine::Component {
  public:
    static constexpr float kSwingSeconds = 0.66f;
    static constexpr float kEatSeconds = 1.5f;
    // Marks a swing whose end (the idle step) has already been applied.
    static constexpr float kIdleApplied = -100.0f;

    engine::Handle<engine::Animator> anim;
    float time_attack_anim = 0.0f;
    float time_meat_anim = 0.0f;
    std::string name_weapon = "no";
    engine::Handle<engine::GameObject> axe_wep, pick_wep, meat_wep, sword_wep, lopata_wep;
    bool meat_true = false;

    // These three live in SharedState, where the world generator (which records the start)
    // reaches.
    static inline bool& attack = SharedState::hands.attack;
    // A bed has been placed in this scene run; the game-over revival then wakes the player there.
    static inline bool& postavil_krovat = SharedState::hands.postavil_krovat;
    // Where the player stood when the world first finished loading; the game-over revival puts
    // the player back there when no bed stands.
    static inline glm::vec3& startovie_koord = SharedState::hands.startovie_koord;

    std::string Get_Weapon() const { return name_weapon; }
    void Set_Weapon(const std::string& name) { name_weapon = name; }

    void Start() override;
    void Update() override;

    // Shows the object of the held item and hides the others.
    void Active_Weapon();
    // Starts a swing.
    void Attack_Hand();
    // Starts eating (or using) the held item.
    void Meat_HealthPack_Hand();

  private:
    void Idle();
    // A press of the primary pointer this frame that is not meant for an on-screen button.
    bool PrimaryPressed() const;
};
