#include "survival/PlayerCOntr.h"

#include <array>
#include <utility>

#include "platform/runtime/Engine.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "scenes/SceneNames.h"
#include "survival/HPUSTGOLOD.h"
#include "survival/InvOpenClose.h"

namespace {

void Show(engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
}
bool Shown(const engine::Handle<engine::GameObject>& o) {
    const engine::GameObject* g = o.get();
    return g && g->activeSelf();
}

}  // namespace

void PlayerCOntr::Start() {
    postavil_krovat = false;
    attack = false;
    Show(axe_wep, false);
    Show(pick_wep, false);
    Show(meat_wep, false);
    name_weapon = "no";
    meat_true = false;
    time_attack_anim = 0.0f;
    time_meat_anim = 0.0f;
    if (auto* a = gameObject().GetComponent<engine::Animator>())
        anim = a->handle<engine::Animator>();
}

void PlayerCOntr::Active_Weapon() {
    std::array<std::pair<const char*, engine::Handle<engine::GameObject>*>, 5> items = {{
        {"Axe", &axe_wep},
        {"Pick", &pick_wep},
        {"Meat", &meat_wep},
        {"Sword", &sword_wep},
        {"Lopata", &lopata_wep},
    }};
    if (name_weapon == "no") {
        bool any = false;
        for (auto& [name, o] : items) any = any || Shown(*o);
        if (any)
            for (auto& [name, o] : items) Show(*o, false);
        return;
    }
    for (auto& [name, o] : items) {
        if (name_weapon != name || Shown(*o)) continue;
        for (auto& [other, p] : items)
            if (p != o) Show(*p, false);
        Show(*o, true);
    }
}

void PlayerCOntr::Attack_Hand() {
    if (engine::Animator* a = anim.get()) {
        a->ResetTrigger("Attack");
        a->ResetTrigger("Idle");
        a->SetTrigger("Attack");
    }
    attack = true;
    time_attack_anim = kSwingSeconds;
}

void PlayerCOntr::Meat_HealthPack_Hand() {
    if (engine::Animator* a = anim.get()) {
        a->ResetTrigger("Attack");
        a->ResetTrigger("Idle");
        a->ResetTrigger("MeatHealth");
        a->SetTrigger("MeatHealth");
    }
    time_meat_anim = kEatSeconds;
    meat_true = true;
}

void PlayerCOntr::Idle() {
    if (engine::Animator* a = anim.get()) {
        a->ResetTrigger("Attack");
        a->ResetTrigger("MeatHealth");
        a->SetTrigger("Idle");
    }
    attack = false;
    time_attack_anim = kIdleApplied;
}

bool PlayerCOntr::PrimaryPressed() const {
    const engine::Input& in = engine().input();
    return in.GetMouseButtonDown(0) && !in.PointerOverGui();
}

void PlayerCOntr::Update() {
    Active_Weapon();
    const bool pressed = PrimaryPressed();
    if (pressed && name_weapon != "no" && name_weapon != "Meat") Attack_Hand();
    if (pressed && (name_weapon == "Meat" || name_weapon == "HealthPack")) Meat_HealthPack_Hand();

    const float dt = engine().time().deltaTime;
    if (time_attack_anim > 0.0f) time_attack_anim -= dt;
    if (time_meat_anim > 0.0f) time_meat_anim -= dt;

    if (time_meat_anim <= 0.0f && meat_true && name_weapon == "Meat") {
        float& hunger = HPUSTGOLOD::GOLOD_PLAYER;
        hunger = hunger < 60.0f ? hunger + 40.0f : 100.0f;
        --InvOpenClose::meat_count;
        if (gameObject().scene().name() == SceneNames::Train) SharedState::training.meat_eat = true;
        if (InvOpenClose::meat_count <= 0) name_weapon = "no";
        meat_true = false;
    }

    if (!meat_true && (name_weapon == "Meat" || name_weapon == "no")) {
        time_attack_anim = 0.0f;
        Idle();
    } else if (time_attack_anim <= 0.0f && time_attack_anim != kIdleApplied) {
        Idle();
    }
}
