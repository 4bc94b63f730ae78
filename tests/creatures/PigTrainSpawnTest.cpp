#include "creatures/PigTrainSpawn.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CreatureWorld.h"
#include "generation/WorldGenerator.h"
#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/input/InputSource.h"

namespace {

// Holds pointer 0 down while `down` is set.
struct Pointer : engine::InputSource {
    bool down = false;
    void Poll(long, engine::InputFrame& into) override { into.pointerHeld[0] = down; }
};

// The training scene with a stone floor at y = 0 around the player, who stands on it at the
// origin facing +z, and the script with bare templates, hint objects, the axe in the hands and
// the bed button.
class Training : public CreatureWorld {
  public:
    explicit Training(bool floor = true) : CreatureWorld("Train") {
        engine.RegisterScene("Game", [](engine::Scene&) {});
        engine.input().AddSource(pointer);
        if (floor) Floor(-20, 20, -20, 20);
        player->transform().localPosition = {0.0f, 0.5f, 0.0f};
        ResetFlags();
        WorldGenerator::load_end = false;
        engine::Scene& s = engine.scene();
        axe = s.Create("AxeInHand");
        axe->SetActive(false);
        bed = s.Create("BedButton");
        script = s.Create("Training")->AddComponent<PigTrainSpawn>();
        script->weaponTrain = Tagged("AxePickup");
        script->pigTrain = Tagged("TrainPig");
        script->zomb_train = Tagged("TrainZombie");
        script->weapon_topor = axe->handle();
        script->Button_Bed = bed->handle();
        for (auto& t : script->text_massiv) t = Hidden("Text");
        for (auto* im : {&script->im1, &script->im2, &script->im3, &script->im4, &script->im5,
                         &script->im6, &script->im7, &script->im8, &script->im9, &script->im10,
                         &script->im11, &script->im12, &script->im13})
            *im = Hidden("Picture");
    }
    ~Training() {
        ResetFlags();
        WorldGenerator::load_end = false;
    }

    static void ResetFlags() {
        PigTrainSpawn::corutine_pig_dead = PigTrainSpawn::meat_eat = false;
        PigTrainSpawn::block_destroy_train = PigTrainSpawn::block_set_train = false;
        PigTrainSpawn::bed_train_set = PigTrainSpawn::zombi_train_die = false;
    }

    // Steps until the script reaches `step`, at most `seconds`; the seconds it took.
    float RunTo(int step, float seconds = 30.0f) {
        int frames = 0;
        while (script->step < step && frames < Frames(seconds)) Step(), ++frames;
        return float(frames) * kStep;
    }
    void Tap() {
        pointer->down = true;
        Step();
        pointer->down = false;
        Step();
    }
    engine::GameObject* Find(const std::string& tag) { return engine.scene().FindWithTag(tag); }
    int ShownTexts() const {
        return int(std::count_if(script->text_massiv.begin(), script->text_massiv.end(),
                                 [](const auto& t) { return t.get() && t->activeSelf(); }));
    }

    std::shared_ptr<Pointer> pointer = std::make_shared<Pointer>();
    engine::GameObject* axe = nullptr;
    engine::GameObject* bed = nullptr;
    PigTrainSpawn* script = nullptr;

  private:
    static engine::Prefab Tagged(const std::string& tag) {
        return {tag, [tag](engine::GameObject& o) { o.tag = tag; }};
    }
    engine::Handle<engine::GameObject> Hidden(const char* name) {
        engine::GameObject* o = engine.scene().Create(name);
        o->SetActive(false);
        return o->handle();
    }
};

// The whole script with a player who does each thing when asked: the objects land where the
// lessons say, a flag raised before its lesson counts for nothing, one hint text shows at a time,
// and "Game" comes about 4 s after the zombie dies.
TEST(PigTrainSpawn, RunsTheLessonsInOrderAndEndsInTheGame) {
    Training t;
    t.Step(10);
    EXPECT_EQ(t.script->step, 1);  // waits for the world
    EXPECT_FALSE(t.bed->activeSelf());
    WorldGenerator::load_end = true;
    // Everything done too early: none of it may finish a later lesson.
    PigTrainSpawn::meat_eat = PigTrainSpawn::block_destroy_train = true;
    PigTrainSpawn::block_set_train = PigTrainSpawn::bed_train_set = true;

    EXPECT_NEAR(t.RunTo(4), 10.0f, 0.1f);
    const engine::GameObject* pickup = t.Find("AxePickup");
    ASSERT_NE(pickup, nullptr);
    // On top of the column 5 ahead: the floor's top cell is y = 0.
    EXPECT_EQ(pickup->transform().position(), glm::vec3(0.0f, 0.5f, 5.0f));
    t.Step(30);
    EXPECT_EQ(t.script->step, 4);
    t.axe->SetActive(true);  // picked up and held
    t.RunTo(6);
    t.Tap();
    t.RunTo(9);
    const engine::GameObject* pig = t.Find("TrainPig");
    ASSERT_NE(pig, nullptr);
    EXPECT_EQ(pig->transform().position(), glm::vec3(0.0f, 0.5f, 5.0f));

    PigTrainSpawn::corutine_pig_dead = true;
    t.RunTo(11);
    t.Step(30);
    EXPECT_EQ(t.script->step, 11);  // the early meal was cleared
    PigTrainSpawn::meat_eat = true;
    t.RunTo(13);
    t.Step(30);
    EXPECT_EQ(t.script->step, 13);
    PigTrainSpawn::block_destroy_train = true;
    t.RunTo(15);
    t.Step(30);
    EXPECT_EQ(t.script->step, 15);
    PigTrainSpawn::block_set_train = true;
    t.RunTo(17);
    EXPECT_TRUE(t.bed->activeSelf());
    t.Step(30);
    EXPECT_EQ(t.script->step, 17);
    PigTrainSpawn::bed_train_set = true;
    t.RunTo(19);
    const engine::GameObject* zombie = t.Find("TrainZombie");
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(zombie->transform().position(), glm::vec3(0.0f, 0.5f, 10.0f));
    EXPECT_EQ(t.ShownTexts(), 1);
    EXPECT_TRUE(t.script->text_massiv[11]->activeSelf());

    PigTrainSpawn::zombi_train_die = true;
    int frames = 0;
    while (t.engine.scene().name() == "Train" && frames < 1000) t.Step(), ++frames;
    EXPECT_EQ(t.engine.scene().name(), "Game");
    EXPECT_NEAR(float(frames) * CreatureWorld::kStep, 4.0f, 0.1f);
}

// Taps while the first hints show and while the axe is picked up do not answer the tap lesson.
TEST(PigTrainSpawn, OnlyATapAfterTheTapLessonStartsCounts) {
    Training t;
    WorldGenerator::load_end = true;
    t.Step();
    for (int step : {2, 3, 4}) {
        t.RunTo(step);
        t.Tap();
        if (step == 4) t.axe->SetActive(true);
    }
    t.RunTo(5);
    t.Tap();
    t.RunTo(6);
    t.Step(60);
    EXPECT_EQ(t.script->step, 6);
    t.Tap();
    t.Step(2);
    EXPECT_EQ(t.script->step, 7);
}

// The axe already in the hands when the axe lesson starts ends it in the next frame.
TEST(PigTrainSpawn, AnAxeAlreadyHeldEndsTheAxeLessonInTheNextFrame) {
    Training t;
    t.axe->SetActive(true);
    WorldGenerator::load_end = true;
    t.RunTo(4);
    t.Step();
    EXPECT_EQ(t.script->step, 5);
}

// A drop point without ground is tried further ahead; with none at all the object lands at the
// player's feet, with one line in the log, so the lesson can go on.
TEST(PigTrainSpawn, ADropWithoutGroundMovesAheadThenFallsBackToThePlayersFeet) {
    struct Case {
        const char* what;
        int groundFromZ;  // a strip of ground across the heading from this z on; 0: none
        glm::vec3 expected;
    };
    const Case cases[] = {{"ground ahead", 1, {0.0f, 0.5f, 5.0f}},
                          {"ground only further on", 8, {0.0f, 0.5f, 9.0f}},
                          {"no ground", 0, {0.0f, 0.5f, 0.0f}}};
    for (const Case& c : cases) {
        Training t(false);
        if (c.groundFromZ) t.Floor(-3, 3, c.groundFromZ, 20);
        t.engine.Step(CreatureWorld::kStep);  // starts the script
        engine::Log::Clear();
        EXPECT_EQ(t.script->DropAhead(5.0f, true, false), c.expected) << c.what;
        const auto& lines = engine::Log::Lines();
        EXPECT_EQ(lines.size(), c.groundFromZ ? 0u : 1u) << c.what;
        if (!lines.empty()) {
            EXPECT_NE(lines[0].find("player's feet"), std::string::npos);
        }
    }
}

// The heading turns the drop point with the player.
TEST(PigTrainSpawn, TheDropPointFollowsThePlayersHeading) {
    Training t;
    t.player->transform().localRotation = engine::EulerToQuat({0.0f, 90.0f, 0.0f});
    t.engine.Step(CreatureWorld::kStep);
    const glm::vec3 at = t.script->DropAhead(5.0f, false, false);
    EXPECT_NEAR(at.x, 5.0f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
}

}  // namespace
