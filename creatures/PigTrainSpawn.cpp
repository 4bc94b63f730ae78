#include "creatures/PigTrainSpawn.h"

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
    using engine::WaitForSeconds;
    using engine::WaitUntil;
    const auto text = [this](int k, bool on) { Show(text_massiv[size_t(k)], on); };
    engine::Scene& scene = engine().scene();

    step = 1;
    co_await WaitUntil{[] { return WorldGenerator::load_end; }};

    step = 2;
    Show(im1, true), Show(im2, true);
    weapon_attack_true = false;
    text(0, true);
    weapon_step = false;
    co_await WaitForSeconds{5.0f};

    step = 3;
    Show(im1, false), Show(im2, false), Show(im3, true);
    weapon_attack_true = false;
    text(0, false), text(1, true);
    weapon_step = false;
    co_await WaitForSeconds{5.0f};

    step = 4;
    // The axe.
    Show(im3, false);
    weapon_attack_true = false;
    text(1, false), text(2, true);
    scene.Instantiate(weaponTrain, DropAhead(5.0f, false, true));
    weapon_step = false;
    co_await WaitUntil{[this] { return weapon_step; }};
    step = 5;
    co_await WaitForSeconds{1.0f};

    step = 6;
    // A tap swings it; taps before this point do not count.
    Show(im4, true);
    weapon_attack_true = false;
    text(2, false), text(3, true);
    co_await WaitUntil{[this] { return weapon_attack_true; }};
    step = 7;
    co_await WaitForSeconds{1.0f};

    step = 8;
    Show(im4, false), Show(im5, true);
    text(3, false), text(4, true);
    co_await WaitForSeconds{5.0f};

    step = 9;
    // The pig.
    Show(im5, false);
    scene.Instantiate(pigTrain, DropAhead(5.0f, true, false));
    text(4, false), text(5, true);
    co_await WaitUntil{[] { return corutine_pig_dead; }};

    step = 10;
    text(5, false), text(6, true);
    meat_eat = false;
    co_await WaitForSeconds{3.0f};

    step = 11;
    Show(im6, true), Show(im7, true);
    text(6, false), text(7, true);
    block_destroy_train = false;
    co_await WaitUntil{[] { return meat_eat; }};
    step = 12;
    co_await WaitForSeconds{1.0f};

    step = 13;
    // Removing a block, then placing one.
    Show(im6, false), Show(im7, false);
    block_destroy_train = false;
    Show(im8, true), Show(im9, true);
    text(7, false), text(8, true);
    block_set_train = false;
    co_await WaitUntil{[] { return block_destroy_train; }};
    step = 14;
    co_await WaitForSeconds{1.0f};

    step = 15;
    Show(im8, false), Show(im9, false);
    block_set_train = false;
    Show(im10, true), Show(im11, true);
    text(8, false), text(9, true);
    block_set_train = false;
    co_await WaitUntil{[] { return block_set_train; }};
    step = 16;
    co_await WaitForSeconds{1.0f};

    step = 17;
    // The bed.
    Show(im10, false), Show(im11, false);
    bed_train_set = false;
    Show(Button_Bed, true), Show(im12, true), Show(im13, true);
    text(9, false), text(10, true);
    bed_train_set = false;
    co_await WaitUntil{[] { return bed_train_set; }};
    step = 18;
    co_await WaitForSeconds{4.0f};

    step = 19;
    // The zombie.
    Show(im12, false), Show(im13, false);
    text(10, false), text(11, true);
    scene.Instantiate(zomb_train, DropAhead(10.0f, true, false));
    co_await WaitUntil{[] { return zombi_train_die; }};

    step = 20;
    text(11, false);
    co_await WaitForSeconds{1.0f};
    step = 21;
    text(12, true);
    co_await WaitForSeconds{3.0f};
    step = 22;
    engine().LoadScene(SceneNames::Game);
}
