#include "creatures/PigTrainSpawn.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "creatures/SpawnGround.h"
#include "generation/WorldGenerator.h"
#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "scenes/SceneNames.h"
#include "world/Map.h"

namespace {

using Object = engine::Handle<engine::GameObject>;

void Show(const Object& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
}

// The hint pictures by number (1 to 13), and the bed button as picture 14.
constexpr Object PigTrainSpawn::*kPictures[] = {
    &PigTrainSpawn::im1,  &PigTrainSpawn::im2,       &PigTrainSpawn::im3,  &PigTrainSpawn::im4,
    &PigTrainSpawn::im5,  &PigTrainSpawn::im6,       &PigTrainSpawn::im7,  &PigTrainSpawn::im8,
    &PigTrainSpawn::im9,  &PigTrainSpawn::im10,      &PigTrainSpawn::im11, &PigTrainSpawn::im12,
    &PigTrainSpawn::im13, &PigTrainSpawn::Button_Bed};
constexpr int kBedButton = 14;

using Flag = PigTrainSpawn::Flag;
using Drop = PigTrainSpawn::Drop;

// One lesson: its step, the pictures it hides and then shows (0 ends a list), the hint text it
// hides and the one it shows (-1 for none), the flags it clears so that only deeds from now on
// count, the object it drops ahead of the player, the flag it waits for, and the seconds it then
// waits (a pause after the deed, as the next step; or the whole lesson when it waits for none).
struct Lesson {
    int step;
    std::array<int, 3> hide, show;
    int textOff, textOn;
    std::array<Flag, 2> clear;
    Drop drop;
    Flag until;
    float seconds;
};

constexpr Flag kNo = Flag::None;
constexpr Lesson kLessons[] = {
    // Waiting for the world.
    {1, {}, {}, -1, -1, {}, Drop::None, Flag::LoadEnd, 0.0f},
    // Moving and looking around.
    {2, {}, {1, 2}, -1, 0, {Flag::WeaponSwung, Flag::WeaponTaken}, Drop::None, kNo, 5.0f},
    {3, {1, 2}, {3}, 0, 1, {Flag::WeaponSwung, Flag::WeaponTaken}, Drop::None, kNo, 5.0f},
    // The axe; a tap swings it, taps before this point do not count.
    {4, {3}, {}, 1, 2, {Flag::WeaponSwung, Flag::WeaponTaken}, Drop::Axe, Flag::WeaponTaken, 1.0f},
    {6, {}, {4}, 2, 3, {Flag::WeaponSwung}, Drop::None, Flag::WeaponSwung, 1.0f},
    {8, {4}, {5}, 3, 4, {}, Drop::None, kNo, 5.0f},
    // The pig, and its meat.
    {9, {5}, {}, 4, 5, {}, Drop::Pig, Flag::PigDead, 0.0f},
    {10, {}, {}, 5, 6, {Flag::MeatEaten}, Drop::None, kNo, 3.0f},
    {11, {}, {6, 7}, 6, 7, {Flag::BlockRemoved}, Drop::None, Flag::MeatEaten, 1.0f},
    // Removing a block, then placing one.
    {13,
     {6, 7},
     {8, 9},
     7,
     8,
     {Flag::BlockRemoved, Flag::BlockPlaced},
     Drop::None,
     Flag::BlockRemoved,
     1.0f},
    {15, {8, 9}, {10, 11}, 8, 9, {Flag::BlockPlaced}, Drop::None, Flag::BlockPlaced, 1.0f},
    // The bed.
    {17, {10, 11}, {kBedButton, 12, 13}, 9, 10, {Flag::BedSet}, Drop::None, Flag::BedSet, 4.0f},
    // The zombie, and the farewell.
    {19, {12, 13}, {}, 10, 11, {}, Drop::Zombie, Flag::ZombieDead, 0.0f},
    {20, {}, {}, 11, -1, {}, Drop::None, kNo, 1.0f},
    {21, {}, {}, -1, 12, {}, Drop::None, kNo, 3.0f},
};

}  // namespace

void PigTrainSpawn::Start() {
    Show(Button_Bed, false);
    weapon_step = false;
    engine::Scene& scene = engine().scene();
    if (Map* m = scene.FindObjectOfType<Map>()) map = m->handle<Map>();
    if (engine::GameObject* p = scene.FindWithTag("Player")) player = p->handle();
    StartRoutine(training());
}

void PigTrainSpawn::Update() {
    // Set here and cleared only by the lessons, so an axe already in the hands when the axe
    // lesson starts still ends it one frame later.
    if (const engine::GameObject* axe = weapon_topor.get(); axe && axe->activeSelf())
        weapon_step = true;
    if (engine().input().GetMouseButtonDown(0)) weapon_attack_true = true;
}

std::optional<Vector3i> PigTrainSpawn::GetCursor(bool inside,
                                                 const engine::Transform& empty) const {
    const Map* m = map.get();
    return m ? SpawnGround::GetCursor(*m, inside, empty) : std::nullopt;
}

std::optional<Vector3i> PigTrainSpawn::Probe(const glm::vec3& at) {
    engine::Scene& scene = engine().scene();
    rand_vc = at;
    // Turned a quarter about x, the probe looks straight down.
    const glm::quat down = engine::EulerToQuat(glm::vec3(90.0f, 0.0f, 0.0f));
    engine::GameObject* probe = emty_gm ? scene.Instantiate(emty_gm, at, down) : nullptr;
    if (!probe) {
        probe = scene.Create("Probe");
        probe->transform().SetPosition(at);
        probe->transform().SetRotation(down);
    }
    const std::optional<Vector3i> cell = GetCursor(false, probe->transform());
    scene.Destroy(probe);
    return cell;
}

// The probe goes 100 units up, `d` ahead along the player's heading. When it finds no ground
// (a column not generated yet, or the edge of the world), it is tried further ahead a few times;
// after that the object is dropped at the player's feet, so a lesson never waits for an object
// that was never made.
glm::vec3 PigTrainSpawn::DropAhead(float d, bool truncated, bool onColumnTop) {
    const engine::GameObject* p = player.get();
    const glm::vec3 feet = p ? p->transform().position() : glm::vec3(0.0f);
    const float h = (p ? p->transform().eulerAngles().y : 0.0f) * kPi / 180.0f;
    for (int i = 0; i < kDropTries; ++i) {
        const float ahead = d + kRetryStep * float(i);
        glm::vec3 at(feet.x + ahead * std::sin(h), SpawnGround::kProbeHeight,
                     feet.z + ahead * std::cos(h));
        if (truncated) {
            at.x = std::trunc(at.x);
            at.z = std::trunc(feet.z) + ahead * std::cos(h);
        }
        const std::optional<Vector3i> cell = Probe(at);
        if (!cell) continue;
        const Map* m = map.get();
        if (onColumnTop && m)
            return {float(cell->x), float(m->GetMaxY(cell->x, cell->z)) + 0.5f, float(cell->z)};
        return {float(cell->x), float(cell->y) - 0.5f, float(cell->z)};
    }
    char line[128];
    std::snprintf(line, sizeof line,
                  "PigTrainSpawn: no ground %.0f to %.0f units ahead; dropped at the player's "
                  "feet (%.1f, %.1f, %.1f)",
                  d, d + kRetryStep * float(kDropTries - 1), feet.x, feet.y, feet.z);
    engine::Log::Write(line);
    return feet;
}

engine::Routine PigTrainSpawn::training() {
    for (const Lesson& lesson : kLessons) {
        step = lesson.step;
        for (int n : lesson.hide)
            if (n) Show(this->*kPictures[n - 1], false);
        for (Flag f : lesson.clear)
            if (f != Flag::None) Raised(f) = false;
        for (int n : lesson.show)
            if (n) Show(this->*kPictures[n - 1], true);
        if (lesson.textOff >= 0) Show(text_massiv[size_t(lesson.textOff)], false);
        if (lesson.textOn >= 0) Show(text_massiv[size_t(lesson.textOn)], true);
        if (lesson.drop != Drop::None) DropLessonObject(lesson.drop);
        if (lesson.until != Flag::None) {
            co_await engine::WaitUntil{[this, f = lesson.until] { return Raised(f); }};
            if (lesson.seconds <= 0.0f) continue;
            // The pause after the deed counts as a step of its own in the report.
            step = lesson.step + 1;
        }
        co_await engine::WaitForSeconds{lesson.seconds};
    }
    step = kLastStep;
    engine().LoadScene(SceneNames::Game);
}

bool& PigTrainSpawn::Raised(Flag flag) {
    switch (flag) {
        case Flag::LoadEnd:
            return WorldGenerator::load_end;
        case Flag::WeaponTaken:
            return weapon_step;
        case Flag::WeaponSwung:
            return weapon_attack_true;
        case Flag::PigDead:
            return corutine_pig_dead;
        case Flag::MeatEaten:
            return meat_eat;
        case Flag::BlockRemoved:
            return block_destroy_train;
        case Flag::BlockPlaced:
            return block_set_train;
        case Flag::BedSet:
            return bed_train_set;
        case Flag::ZombieDead:
        case Flag::None:
            break;
    }
    return zombi_train_die;
}

void PigTrainSpawn::DropLessonObject(Drop drop) {
    engine::Scene& scene = engine().scene();
    switch (drop) {
        case Drop::Axe:
            scene.Instantiate(weaponTrain, DropAhead(5.0f, false, true));
            break;
        case Drop::Pig:
            scene.Instantiate(pigTrain, DropAhead(5.0f, true, false));
            break;
        case Drop::Zombie:
            scene.Instantiate(zomb_train, DropAhead(10.0f, true, false));
            break;
        case Drop::None:
            break;
    }
}
