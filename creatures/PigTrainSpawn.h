#pragma once

#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Routine.h"
#include "shared/SharedState.h"
#include "world/Vector3i.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Map;

// The first-run lessons: one routine that shows a hint text and pictures for each lesson, drops
// the axe, a pig and a zombie in front of the player, and waits for the player to do each thing
// once (hold the axe, tap, kill the pig, eat, remove a block, place one, set the bed down, kill
// the zombie) before it loads the main scene.
//
// The progress flags are raised by the game code that sees the player do the step, only in the
// training scene. The routine clears a flag right before it waits for it, so only actions after
// that moment count; the pig and zombie flags are never cleared, as those creatures are made by
// the routine itself.
class PigTrainSpawn : public engine::Component {
  public:
    // The progress flags live in SharedState, where the earlier folders that raise them reach.
    static inline bool& corutine_pig_dead = SharedState::training.corutine_pig_dead;
    static inline bool& meat_eat = SharedState::training.meat_eat;
    static inline bool& block_destroy_train = SharedState::training.block_destroy_train;
    static inline bool& block_set_train = SharedState::training.block_set_train;
    static inline bool& bed_train_set = SharedState::training.bed_train_set;
    static inline bool& zombi_train_die = SharedState::training.zombi_train_die;

    static constexpr int kHints = 13;
    static constexpr float kPi = 3.1415927f;
    // A drop point with no ground under it is tried again this much further ahead, this many
    // times in all, before the object is dropped at the player's feet.
    static constexpr float kRetryStep = 2.0f;
    static constexpr int kDropTries = 4;

    void Start() override;
    void Update() override;
    // The lessons one after another (a table in the .cpp), then the main scene.
    engine::Routine training();

    // What a lesson waits for, and what it drops ahead of the player.
    enum class Flag {
        None,
        LoadEnd,
        WeaponTaken,
        WeaponSwung,
        PigDead,
        MeatEaten,
        BlockRemoved,
        BlockPlaced,
        BedSet,
        ZombieDead
    };
    enum class Drop { None, Axe, Pig, Zombie };
    static constexpr int kLastStep = 22;

    // The spawners' ground search: the first block along the probe's forward within 1000 units,
    // the empty cell in front of it unless `inside`.
    std::optional<Vector3i> GetCursor(bool inside, const engine::Transform& empty) const;

    // Where a lesson's object stands, `d` ahead of the player (see the .cpp). `truncated` takes
    // the probe's x and the player's z toward zero as the pig and zombie drops do; `onColumnTop`
    // stands it on the column's highest block, as the axe drop does.
    glm::vec3 DropAhead(float d, bool truncated, bool onColumnTop);

    engine::Handle<Map> map;
    engine::Handle<engine::GameObject> Button_Bed;
    engine::Handle<engine::GameObject> player;
    // Scene data: the probe is used only as a ray origin.
    engine::Prefab emty_gm;
    engine::Prefab pigTrain;
    engine::Prefab weaponTrain;
    engine::Prefab zomb_train;
    glm::vec3 rand_vc{0.0f};
    // Scene data: the axe in the player's hands; shown means held.
    engine::Handle<engine::GameObject> weapon_topor;
    // Scene data: the hint texts, shown one at a time, and the pictures im1 ... im13.
    std::array<engine::Handle<engine::GameObject>, kHints> text_massiv;
    engine::Handle<engine::GameObject> im1, im2, im3, im4, im5, im6, im7, im8, im9, im10, im11,
        im12, im13;
    bool weapon_step = false;
    bool weapon_attack_true = false;
    // The lesson step the routine is at, 1 to 22 (0 before it runs), for the run report.
    int step = 0;

  private:
    std::optional<Vector3i> Probe(const glm::vec3& at);
    bool& Raised(Flag flag);
    void DropLessonObject(Drop drop);
};
