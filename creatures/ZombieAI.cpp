#include "creatures/ZombieAI.h"

#include <cmath>

#include "character/CharacterMotor.h"
#include "creatures/PigTrainSpawn.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "scenes/SceneNames.h"
#include "shared/SharedState.h"
#include "survival/ColliderWeapon.h"

namespace {

const glm::vec2 kOffsetTable[ZombieAI::kOffsets] = {
    {0.0f, 0.0f}, {1.0f, 1.0f}, {1.3f, -1.0f}, {-1.1f, 0.5f}, {-0.1f, -1.2f},
    {0.3f, 0.0f}, {0.0f, 1.0f}, {-0.7f, 0.0f}, {0.0f, -1.2f}, {1.3f, -1.3f},
};

int Truncated(float v) {
    return static_cast<int>(v);
}

}  // namespace

int ZombieAI::Damage(const std::string& tag) {
    if (tag == "Axe") return 30;
    if (tag == "Pick") return 20;
    if (tag == "Sword") return 40;
    if (tag == "Lopata") return 25;
    return 0;
}

bool ZombieAI::Offset(int row, glm::vec2& offset) {
    if (row < 0 || row >= kOffsets) return false;
    offset = kOffsetTable[row];
    return true;
}

void ZombieAI::Start() {
    time_alive = 0.0f;
    rend = nullptr;
    if (engine::GameObject* body = meshzomb.get())
        if (auto* r = body->GetComponent<engine::MeshRenderer>())
            rend = r->handle<engine::MeshRenderer>();
    time_to_attack_player = kOff;
    time_red = 0.0f;  // the first frame sets the body white
    HP = 100;
    anim_reset = posle_prizhka = false;
    if (auto* a = gameObject().GetComponentInChildren<engine::Animator>())
        anim = a->handle<engine::Animator>();
    if (engine::GameObject* p = engine().scene().FindWithTag("Player")) player = p->handle();
    if (auto* m = gameObject().GetComponent<CharacterMotor>()) motor = m->handle<CharacterMotor>();
    test_pos = 0;
    const glm::vec3 p = transform().position();
    pos_x = Truncated(p.x);
    pos_z = Truncated(p.z);
    player_dist = false;
}

void ZombieAI::Update() {
    engine::Engine& e = engine();
    const float dt = e.time().deltaTime;
    const float now = static_cast<float>(e.time().time);

    // Destruction waits for the end of the frame; the rest of the frame still runs.
    time_alive += dt;
    if (time_alive > kLifetime) e.scene().Destroy(&gameObject());

    if (HP <= 0) {
        if (e.scene().name() == SceneNames::Train) PigTrainSpawn::zombi_train_die = true;
        e.scene().Destroy(&gameObject());
    }

    CreatureHabits::FadeFlash(dt, time_red, rend);

    if (CharacterMotor* m = motor.get()) {
        m->inputJump = now - jumpPressedTime <= 0.2f;
        m->holdingInputJump = e.input().GetButton("Jump");
    }

    if (player_dist && time_to_attack_player >= 0.0f) time_to_attack_player -= dt;
    if (time_to_attack_player <= 0.0f && time_to_attack_player != kOff) {
        engine::Log::Debug("zombie: hit the player, -10");
        SharedState::vitals.HP_PLAYER -= kDamageToPlayer;
        SharedState::vitals.blood_screen = true;
        time_to_attack_player = kOff;
    }

    if (player_dist)
        Player_Attack();
    else
        TargetMove_Player();
    KeepOutOfTheCamera();
}

void ZombieAI::KeepOutOfTheCamera() {
    const engine::GameObject* p = player.get();
    if (!p) return;
    engine::Transform& t = transform();
    const glm::vec3 here = t.position();
    const glm::vec3 target = p->transform().position();
    glm::vec2 away(here.x - target.x, here.z - target.z);
    const float d = glm::length(away);
    if (d >= kKeepAway) return;
    // Right on the player's spot there is no side to step back to: back away along its heading.
    if (d < 1e-4f) {
        const glm::vec3 back = -t.forward();
        away = glm::vec2(back.x, back.z);
        if (glm::length(away) < 1e-4f) away = glm::vec2(0.0f, 1.0f);
    }
    away = glm::normalize(away) * kKeepAway;
    t.SetPosition(glm::vec3(target.x + away.x, here.y, target.z + away.y));
}

void ZombieAI::Player_Attack() {
    FacePlayer();
    // Armed again in the very frame of a hit, which the update applied just before.
    if (time_to_attack_player == kOff) time_to_attack_player = kAttackInterval;
    jumpPressedTime = kOff;
    if (anim_reset) {
        ResetTriggers();
        if (engine::Animator* a = anim.get())
            a->SetTrigger(engine().random().Range(0, 2) == 1 ? "Punch" : "Zomb_attack");
        anim_reset = false;
    }
}

void ZombieAI::TargetMove_Player() {
    if (!anim_reset) {
        ResetTriggers();
        if (engine::Animator* a = anim.get()) a->SetTrigger("Walk");
        anim_reset = true;
    }
    time_to_attack_player = kOff;  // leaving the zone cancels a hit in progress
    ++test_pos;
    FacePlayer();

    engine::Transform& t = transform();
    const engine::GameObject* p = player.get();
    glm::vec2 offset;
    if (!posle_prizhka && p && Offset(rand_mesto, offset)) {
        const glm::vec3 here = t.position();
        const glm::vec3 target = p->transform().position();
        const glm::vec3 goal(target.x + offset.x, here.y, target.z + offset.y);
        t.SetPosition(engine::MoveTowards(here, goal, kSpeed * engine().time().deltaTime));
    }
    posle_prizhka = false;

    CreatureHabits::CheckStuck(t.position(), engine().time().time, test_pos, pos_x, pos_z,
                               jumpPressedTime, posle_prizhka);
}

void ZombieAI::HP_Deal(const std::string& name_weapon) {
    CreatureHabits::Hit(gameObject(), Damage(name_weapon), HP, time_red, rend, hitClip);
}

void ZombieAI::OnTriggerEnter(engine::GameObject& other) {
    if (ColliderWeapon::Hurts(other)) HP_Deal(other.tag);
}

void ZombieAI::SetColor(const glm::vec4& c) {
    CreatureHabits::SetColor(rend, c);
}

void ZombieAI::FacePlayer() {
    const engine::GameObject* p = player.get();
    if (!p) return;
    engine::Transform& t = transform();
    const glm::vec3 here = t.position();
    const glm::vec3 target = p->transform().position();
    vc_player = glm::vec3(target.x, here.y, target.z);
    // Standing on the player's own spot gives no direction: keep the heading.
    const glm::vec3 d = vc_player - here;
    if (d.x * d.x + d.z * d.z > 1e-8f) t.LookAt(vc_player);
}

void ZombieAI::ResetTriggers() {
    engine::Animator* a = anim.get();
    if (!a) return;
    for (const char* name : {"Walk", "Zomb_attack", "Punch"}) a->ResetTrigger(name);
}
