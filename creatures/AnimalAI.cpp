#include "creatures/AnimalAI.h"

#include "character/CharacterMotor.h"
#include "creatures/PigTrainSpawn.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/MathUtil.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "scenes/SceneNames.h"
#include "survival/ColliderWeapon.h"

namespace {

int Truncated(float v) {
    return static_cast<int>(v);
}

}  // namespace

int AnimalAI::Damage(const std::string& tag) {
    if (tag == "Axe") return 50;
    if (tag == "Pick") return 40;
    if (tag == "Sword") return 40;
    if (tag == "Lopata") return 25;
    return 0;
}

void AnimalAI::Start() {
    TIme_LIVe = kLifetime;
    time_red = 0.0f;  // the first frame sets the body white
    rend = nullptr;
    if (engine::GameObject* body = meshpig.get())
        if (auto* r = body->GetComponent<engine::MeshRenderer>())
            rend = r->handle<engine::MeshRenderer>();
    time_go_point = kCalmTime;
    posle_prizhka = false;
    const glm::vec3 p = transform().position();
    pos_x = Truncated(p.x);
    pos_z = Truncated(p.z);
    test_pos = 0;
    HP = 100;
    if (auto* m = gameObject().GetComponent<CharacterMotor>()) motor = m->handle<CharacterMotor>();
    fight_no = false;
    ChooseDestination(kCalmRange);
    is_train = engine().scene().name() == SceneNames::Train;
}

void AnimalAI::Update() {
    engine::Engine& e = engine();
    const float dt = e.time().deltaTime;
    engine::Transform& t = transform();

    FaceDestination();

    // Destruction waits for the end of the frame; the rest of the frame still runs, so a pig
    // killed in its last frame still leaves its meat.
    TIme_LIVe -= dt;
    if (TIme_LIVe <= 0.0f && !is_train) e.scene().Destroy(&gameObject());

    if (HP != 100) fight_no = true;
    if (HP <= 0) {
        if (meat) e.scene().Instantiate(meat, t.position());
        if (is_train) PigTrainSpawn::corutine_pig_dead = true;
        e.scene().Destroy(&gameObject());
    }

    CreatureHabits::FadeFlash(dt, time_red, rend);

    time_go_point -= dt;
    ++test_pos;

    if (CharacterMotor* m = motor.get()) {
        m->inputJump = static_cast<float>(e.time().time) - jumpPressedTime <= 0.2f;
        m->holdingInputJump = e.input().GetButton("Jump");
    }

    const glm::vec3 d = t.position() - rand_pos_vec;
    if (time_go_point <= 0.0f || glm::dot(d, d) < 1e-10f) {
        ChooseDestination(fight_no ? kFleeRange : kCalmRange);
        time_go_point = fight_no ? kFleeTime : kCalmTime;
    }

    FaceDestination();
    if (!posle_prizhka) {
        const float speed = fight_no ? kFleeSpeed : kCalmSpeed;
        t.SetPosition(engine::MoveTowards(t.position(), rand_pos_vec, speed * dt));
    }
    posle_prizhka = false;

    CreatureHabits::CheckStuck(t.position(), e.time().time, test_pos, pos_x, pos_z, jumpPressedTime,
                               posle_prizhka);
}

void AnimalAI::HP_Deal(const std::string& name_weapon) {
    CreatureHabits::Hit(gameObject(), Damage(name_weapon), HP, time_red, rend, hitClip);
}

void AnimalAI::OnTriggerEnter(engine::GameObject& other) {
    if (ColliderWeapon::Hurts(other)) HP_Deal(other.tag);
}

void AnimalAI::ChooseDestination(float range) {
    engine::Random& r = engine().random();
    const glm::vec3 p = transform().position();
    rand_pos_x = p.x + r.Range(-range, range);
    rand_pos_z = p.z + r.Range(-range, range);
    rand_pos_vec = glm::vec3(rand_pos_x, p.y, rand_pos_z);
    rand_look_at = rand_pos_vec;
}

void AnimalAI::FaceDestination() {
    engine::Transform& t = transform();
    const glm::vec3 here = t.position();
    rand_look_at = glm::vec3(rand_pos_vec.x, here.y, rand_pos_vec.z);
    const glm::vec3 d = rand_look_at - here;
    // On the destination itself there is no direction to face: keep the heading.
    if (d.x * d.x + d.z * d.z > 1e-8f) t.LookAt(rand_look_at);
}

void AnimalAI::SetColor(const glm::vec4& c) {
    CreatureHabits::SetColor(rend, c);
}
