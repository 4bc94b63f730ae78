#include "creatures/AnimalAI.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "CreatureWorld.h"
#include "creatures/PigTrainSpawn.h"

namespace {

struct DamageCase {
    std::vector<const char*> tags;
    int health;  // 0 or less: the pig is gone and its meat lies where it stood
};

class PigDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PigDamage, WeaponsCostHealthByKindAndADeadPigLeavesMeat) {
    CreatureWorld w;
    AnimalAI* pig = w.Pig({3, 0.5f, 4});
    engine::Handle<AnimalAI> alive = pig->handle<AnimalAI>();
    w.Step();
    glm::vec3 last = pig->transform().position();
    for (const char* tag : GetParam().tags) {
        last = pig->transform().position();
        w.Hit(pig->gameObject(), tag);
    }
    const engine::GameObject* meat = w.engine.scene().FindWithTag("Meat");
    if (GetParam().health <= 0) {
        EXPECT_FALSE(alive);
        ASSERT_NE(meat, nullptr);
        EXPECT_LT(glm::distance(meat->transform().position(), last), 0.2f);
        EXPECT_EQ(w.engine.scene().FindGameObjectsWithTag("Meat").size(), 1u);
    } else {
        ASSERT_TRUE(alive);
        EXPECT_EQ(meat, nullptr);
        EXPECT_EQ(pig->HP, GetParam().health);
        EXPECT_EQ(pig->fight_no, GetParam().health != 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Hits, PigDamage,
                         ::testing::Values(DamageCase{{"Axe", "Axe"}, 0},
                                           DamageCase{{"Lopata", "Lopata", "Lopata"}, 25},
                                           DamageCase{{"Lopata", "Lopata", "Lopata", "Lopata"}, 0},
                                           DamageCase{{"Pick", "Sword"}, 20},
                                           DamageCase{{"Axe"}, 50},
                                           DamageCase{{"Player", "Enemy"}, 100}));

// Pick-ups carry the weapons' tags; a pig or a zombie walking into one lying on the ground must
// not take its damage, nor a pig be frightened by it.
TEST(LyingWeapons, HurtNoCreature) {
    CreatureWorld w;
    w.player->transform().localPosition = glm::vec3(0, 0.5f, 50);
    AnimalAI* pig = w.Pig({3, 0.5f, 4});
    ZombieAI* zombie = w.Zombie({-3, 0.5f, -4});
    zombie->rand_mesto = 99;  // stands still
    w.Step();
    for (const char* tag : {"Axe", "Sword", "Pick", "Lopata"}) {
        w.Hit(pig->gameObject(), tag, false);
        w.Hit(zombie->gameObject(), tag, false);
    }
    EXPECT_EQ(pig->HP, 100);
    EXPECT_FALSE(pig->fight_no);
    EXPECT_EQ(zombie->HP, 100);
    EXPECT_EQ(CreatureWorld::Color(zombie->gameObject()), glm::vec4(1));
}

// Follows a pig for `seconds`: the times its destination changed, the largest distance of a new
// destination from where the pig stood, and the fastest step it made.
struct Walk {
    std::vector<float> changes;
    float widest = 0;
    float fastest = 0;
};

Walk Follow(CreatureWorld& w, AnimalAI& pig, float seconds) {
    Walk walk;
    const double t0 = w.engine.time().time;
    for (int f = 0; f < CreatureWorld::Frames(seconds); ++f) {
        const glm::vec3 before = pig.transform().position();
        const glm::vec3 goal = pig.rand_pos_vec;
        w.Step();
        const glm::vec3 after = pig.transform().position();
        walk.fastest = std::max(walk.fastest, glm::distance(before, after) / CreatureWorld::kStep);
        if (pig.rand_pos_vec != goal) {
            walk.changes.push_back(float(w.engine.time().time - t0));
            const glm::vec3 d = pig.rand_pos_vec - before;
            walk.widest = std::max({walk.widest, std::abs(d.x), std::abs(d.z)});
            EXPECT_EQ(pig.rand_pos_vec.y, before.y);
        }
    }
    return walk;
}

float LongestGap(const Walk& walk) {
    float gap = 0;
    for (size_t i = 1; i < walk.changes.size(); ++i)
        gap = std::max(gap, walk.changes[i] - walk.changes[i - 1]);
    return gap;
}

TEST(AnimalAI, ACalmPigStrollsThenFleesForGoodOnceHurt) {
    CreatureWorld w;
    AnimalAI* pig = w.Pig({0, 0.5f, 0});
    w.Step();
    pig->rand_pos_vec = glm::vec3(100, 0.5f, 0);  // never reached: a new point every 7 s
    Walk calm = Follow(w, *pig, 22);
    ASSERT_GE(calm.changes.size(), 3u);
    EXPECT_NEAR(calm.changes[0], 7.0f, 0.05f);
    EXPECT_LE(LongestGap(calm), 7.0f + 0.03f);
    EXPECT_LE(calm.widest, 10.0f + 1e-3f);
    EXPECT_NEAR(calm.fastest, 1.0f, 1e-3f);
    EXPECT_FALSE(pig->fight_no);

    w.Hit(pig->gameObject(), "Lopata");
    pig->rand_pos_vec = glm::vec3(-100, 0.5f, 0);
    pig->time_go_point = 10;
    Walk fleeing = Follow(w, *pig, 5);
    EXPECT_TRUE(pig->fight_no);
    EXPECT_NEAR(fleeing.fastest, 4.0f, 1e-3f);
    fleeing = Follow(w, *pig, 13);
    ASSERT_GE(fleeing.changes.size(), 4u);
    EXPECT_NEAR(fleeing.changes[0], 5.0f, 0.05f);
    EXPECT_LE(LongestGap(fleeing), 2.0f + 0.03f);
    EXPECT_GT(fleeing.widest, 10.0f);
    EXPECT_LE(fleeing.widest, 20.0f + 1e-3f);
}

TEST(AnimalAI, ReachingTheDestinationExactlyPicksTheNextOneInTheFollowingFrame) {
    CreatureWorld w;
    AnimalAI* pig = w.Pig({0, 0.5f, 0});
    w.Step();
    pig->rand_pos_vec = pig->transform().position() + glm::vec3(0.1f, 0.0f, 0.05f);
    pig->time_go_point = 5;
    int f = 0;
    while (pig->transform().position() != pig->rand_pos_vec && f++ < 20) w.Step();
    ASSERT_EQ(pig->transform().position(), pig->rand_pos_vec);
    const glm::vec3 reached = pig->rand_pos_vec;
    w.Step();
    EXPECT_NE(pig->rand_pos_vec, reached);
    EXPECT_FLOAT_EQ(pig->time_go_point, AnimalAI::kCalmTime);
}

struct LifetimeCase {
    const char* scene;
    bool killedInLastFrame;
    bool gone;
};

class PigLifetime : public ::testing::TestWithParam<LifetimeCase> {};

TEST_P(PigLifetime, OutsideTrainingAPigGoesAfter200Seconds) {
    PigTrainSpawn::corutine_pig_dead = false;
    CreatureWorld w(GetParam().scene);
    AnimalAI* pig = w.Pig({0, 0.5f, 0});
    engine::Handle<AnimalAI> alive = pig->handle<AnimalAI>();
    w.Step();
    EXPECT_EQ(pig->TIme_LIVe, AnimalAI::kLifetime - CreatureWorld::kStep);
    pig->TIme_LIVe = 0.03f;
    w.Step();
    EXPECT_TRUE(alive);
    if (GetParam().killedInLastFrame) pig->HP = 0;
    w.Step();
    EXPECT_EQ(!alive, GetParam().gone);
    EXPECT_EQ(w.engine.scene().FindWithTag("Meat") != nullptr, GetParam().killedInLastFrame);
    EXPECT_EQ(PigTrainSpawn::corutine_pig_dead,
              GetParam().killedInLastFrame && std::string(GetParam().scene) == "Train");
    PigTrainSpawn::corutine_pig_dead = false;
}

INSTANTIATE_TEST_SUITE_P(Scenes, PigLifetime,
                         ::testing::Values(LifetimeCase{"Game", false, true},
                                           LifetimeCase{"Game", true, true},
                                           LifetimeCase{"Train", false, false},
                                           LifetimeCase{"Train", true, true}));

}  // namespace
