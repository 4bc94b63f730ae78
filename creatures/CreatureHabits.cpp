#include "creatures/CreatureHabits.h"

#include "creatures/HitFlash.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

void CreatureHabits::CheckStuck(const glm::vec3& here, double now, int& test_pos, int& pos_x,
                                int& pos_z, float& jumpPressedTime, bool& posle_prizhka) {
    if (test_pos < kStuckFrames) return;
    const int x = static_cast<int>(here.x), z = static_cast<int>(here.z);
    if (x == pos_x || z == pos_z) {
        jumpPressedTime = static_cast<float>(now) + 0.3f;
        posle_prizhka = true;
    } else {
        jumpPressedTime = kOff;
    }
    pos_x = x;
    pos_z = z;
    test_pos = 0;
}

void CreatureHabits::Hit(engine::GameObject& creature, int damage, int& HP, float& time_red,
                         const engine::Handle<engine::MeshRenderer>& rend,
                         const std::shared_ptr<engine::AudioClip>& hitClip) {
    if (damage == 0) return;
    HP -= damage;
    SetColor(rend, HitFlash::Color());
    time_red = kRedTime;
    if (hitClip)
        if (auto* s = creature.GetComponent<engine::AudioSource>()) s->PlayOneShot(hitClip);
}

void CreatureHabits::FadeFlash(float dt, float& time_red,
                               const engine::Handle<engine::MeshRenderer>& rend) {
    if (time_red >= 0.0f) time_red -= dt;
    if (time_red <= 0.0f && time_red != kOff) {
        SetColor(rend, glm::vec4(1.0f));
        time_red = kOff;
    }
}

void CreatureHabits::SetColor(const engine::Handle<engine::MeshRenderer>& rend,
                              const glm::vec4& c) {
    if (engine::MeshRenderer* r = rend.get())
        if (auto m = r->material()) m->color = c;
}
