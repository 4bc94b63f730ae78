#include "creatures/ZombieAI.h"

#include <vector>

#include <gtest/gtest.h>

#include "creatures/HitFlash.h"
#include "options/Options.h"

#include "CreatureWorld.h"
#include "creatures/PigTrainSpawn.h"
#include "creatures/TEstAttackZone.h"
#include "platform/core/Log.h"

namespace {

struct ZoneCase {
    const char* name;
    // Alternating seconds inside and outside the zone, starting inside.
    std::vector<float> spans;
    float health;
};

class ZombieZone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZombieZone, HitsThePlayerEvery1_3SecondsOnlyWhileInside) {
    CreatureWorld w;
    w.player->transform().localPosition = glm::vec3(0, 0.5f, 2);
    ZombieAI* z = w.Zombie({0, 0.5f, 0});
    w.Step();
    engine::Log::Clear();
    bool inside = true;
    for (float s : GetParam().spans) {
        z->player_dist = inside;
        w.Step(CreatureWorld::Frames(s));
        inside = !inside;
    }
    EXPECT_FLOAT_EQ(HPUSTGOLOD::HP_PLAYER, GetParam().health);
    const int hits = int((100 - GetParam().health) / 10);
    EXPECT_EQ(HPUSTGOLOD::blood_screen, hits > 0);
    // A hit is no line of the log outside debugging: a long night holds thousands.
    EXPECT_TRUE(engine::Log::Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Spans, ZombieZone,
    ::testing::Values(ZoneCase{"FourSecondsCost30", {4.0f}, 70},
                      ZoneCase{"LeavingAfterOneSecondCostsNothing", {1.0f, 0.5f}, 100},
                      ZoneCase{"ReenteringRestartsTheCount", {1.0f, 0.5f, 1.2f}, 100},
                      ZoneCase{"ReenteredFor1_4SecondsHitsOnce", {1.0f, 0.5f, 1.4f}, 90}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamageCase {
    std::vector<const char*> tags;
    int health;  // 0 or less: the zombie is gone
};

class ZombieDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(ZombieDamage, WeaponsCostHealthByKindAndKillAtZero) {
    CreatureWorld w;
    w.player->transform().localPosition = glm::vec3(0, 0.5f, 50);
    ZombieAI* z = w.Zombie({0, 0.5f, 0});
    z->rand_mesto = 99;  // stands still
    engine::Handle<ZombieAI> alive = z->handle<ZombieAI>();
    w.Step();
    for (const char* tag : GetParam().tags) w.Hit(z->gameObject(), tag);
    w.Step();
    if (GetParam().health <= 0) {
        EXPECT_FALSE(alive);
    } else {
        ASSERT_TRUE(alive);
        EXPECT_EQ(z->HP, GetParam().health);
    }
}

INSTANTIATE_TEST_SUITE_P(Hits, ZombieDamage,
                         ::testing::Values(DamageCase{{"Axe", "Sword"}, 30},
                                           DamageCase{{"Axe", "Sword", "Axe"}, 0},
                                           DamageCase{{"Pick", "Pick", "Pick", "Pick"}, 20},
                                           DamageCase{{"Lopata", "Lopata", "Lopata"}, 25},
                                           DamageCase{{"Sword", "Sword", "Lopata"}, 0},
                                           DamageCase{{"Player", "Meat", "Untagged"}, 100}));

TEST(ZombieAI, AHitFlashesTheBodyRedFor0_15Seconds) {
    CreatureWorld w;
    ZombieAI* z = w.Zombie({0, 0.5f, 0});
    z->rand_mesto = 99;
    w.Step();
    EXPECT_EQ(CreatureWorld::Color(z->gameObject()), glm::vec4(1));
    w.Hit(z->gameObject(), "Player");
    EXPECT_EQ(CreatureWorld::Color(z->gameObject()), glm::vec4(1));  // no weapon, no flash
    w.Hit(z->gameObject(), "Axe");
    EXPECT_EQ(CreatureWorld::Color(z->gameObject()), glm::vec4(1, 0, 0, 1));
    w.Step(5);  // seven frames of 0.02 s since the hit
    EXPECT_EQ(CreatureWorld::Color(z->gameObject()), glm::vec4(1, 0, 0, 1));
    w.Step();
    EXPECT_EQ(CreatureWorld::Color(z->gameObject()), glm::vec4(1));
}

TEST(ZombieAI, WithFlashesReducedAHitOnlyTingesTheBody) {
    Options::Current().Set(Options::kReduceFlashes, 1);
    CreatureWorld w;
    ZombieAI* z = w.Zombie({0, 0.5f, 0});
    z->rand_mesto = 99;
    w.Step();
    w.Hit(z->gameObject(), "Axe");
    EXPECT_EQ(z->HP, 70);  // the hit itself is as hard
    EXPECT_EQ(CreatureWorld::Color(z->gameObject()), HitFlash::kSoft);
    Options::Current().ResetToDefaults();
}

struct ApproachCase {
    int rand_mesto;
    glm::vec2 end;  // where it stands (x, z) after a few seconds
};

class ZombieApproach : public ::testing::TestWithParam<ApproachCase> {};

TEST_P(ZombieApproach, WalksAt3UnitsASecondToItsOwnOffsetAroundThePlayer) {
    CreatureWorld w;
    w.player->transform().localPosition = glm::vec3(6, 0.5f, -2);
    ZombieAI* z = w.Zombie({0, 0.5f, 0});
    z->rand_mesto = GetParam().rand_mesto;
    w.Step(CreatureWorld::Frames(1.0f));
    const glm::vec3 early = z->transform().position();
    w.Step(CreatureWorld::Frames(4.0f));
    const glm::vec3 p = z->transform().position();
    EXPECT_NEAR(p.x, GetParam().end.x, 1e-4f);
    EXPECT_NEAR(p.z, GetParam().end.y, 1e-4f);
    EXPECT_EQ(p.y, 0.5f);
    if (GetParam().end != glm::vec2(0)) {
        EXPECT_NEAR(glm::length(glm::vec2(early.x, early.z)), 3.0f, 1e-3f);
        // Turned to face the player.
        const glm::vec3 toPlayer = glm::normalize(glm::vec3(6, 0.5f, -2) - p);
        if (glm::length(glm::vec2(GetParam().end) - glm::vec2(6, -2)) > 0.5f) {
            EXPECT_GT(glm::dot(z->transform().forward(), toPlayer), 0.99f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, ZombieApproach,
                         // Offset 0 is the player's own spot: it stops short, in reach.
                         ::testing::Values(ApproachCase{0, {5.14619f, -1.71540f}},
                                           ApproachCase{2, {7.3f, -3}},
                                           ApproachCase{3, {4.9f, -1.5f}},
                                           ApproachCase{9, {7.3f, -3.3f}}, ApproachCase{10, {0, 0}},
                                           ApproachCase{-1, {0, 0}}));

// Whoever walks into whom, a zombie's body stays out of the player's near space, all round.
TEST(ZombieAI, KeepsOutOfThePlayersNearSpace) {
    const glm::vec3 starts[] = {
        {0, 0.5f, 0}, {0.2f, 0.5f, -0.1f}, {-0.5f, 0.5f, 0.3f}, {4, 0.5f, 4}};
    for (const glm::vec3& start : starts) {
        CreatureWorld w;
        w.player->transform().localPosition = glm::vec3(0, 0.5f, 0);
        ZombieAI* z = w.Zombie(start);
        z->rand_mesto = 0;  // heads for the player's own spot
        float nearest = 1e9f;
        for (int i = 0; i < CreatureWorld::Frames(3.0f); ++i) {
            w.Step();
            const glm::vec3 p = z->transform().position();
            nearest = std::min(nearest, glm::length(glm::vec2(p.x, p.z)));
        }
        EXPECT_GE(nearest, ZombieAI::kKeepAway - 1e-4f) << start.x << ", " << start.z;
        EXPECT_EQ(z->transform().position().y, 0.5f);
    }
}

// Counts the jump requests of a zombie walking far toward a player in direction (dx, dz).
int JumpRequests(float dx, float dz, int checks, float* highest = nullptr) {
    CreatureWorld w;
    w.Floor(-2, 40, -2, 40);
    w.player->transform().localPosition = glm::vec3(0.5f + 1000 * dx, 0.5f, 0.5f + 1000 * dz);
    ZombieAI* z = w.Zombie({0.5f, 0.5f, 0.5f}, true);
    int requests = 0;
    float top = 0.5f;
    for (int f = 0; f < checks * ZombieAI::kStuckFrames + 5; ++f) {
        const float before = z->jumpPressedTime;
        w.Step();
        if (z->jumpPressedTime != before && z->jumpPressedTime != ZombieAI::kOff) ++requests;
        top = std::max(top, z->transform().position().y);
    }
    if (highest) *highest = top;
    return requests;
}

TEST(ZombieAI, ADiagonalWalkerNeverJumpsOneAlongXJumpsAtEveryCheck) {
    float top = 0;
    EXPECT_EQ(JumpRequests(0.7071f, 0.7071f, 6, &top), 0);
    EXPECT_NEAR(top, 0.5f, 1e-3f);
    EXPECT_EQ(JumpRequests(1, 0, 6, &top), 6);
    EXPECT_GT(top, 1.3f);  // the motor really jumped
}

TEST(ZombieAI, AJumpRequestSkipsTheNextStepAndHoldsTheJumpInputFor0_5Seconds) {
    CreatureWorld w;
    w.player->transform().localPosition = glm::vec3(100, 0.5f, 0.5f);
    ZombieAI* z = w.Zombie({0.5f, 0.5f, 0.5f});
    w.Step(ZombieAI::kStuckFrames);
    ASSERT_TRUE(z->posle_prizhka);
    const float x = z->transform().position().x;
    w.Step();
    EXPECT_EQ(z->transform().position().x, x);
    EXPECT_FALSE(z->posle_prizhka);
    w.Step();
    EXPECT_GT(z->transform().position().x, x);
    EXPECT_NEAR(z->jumpPressedTime - float(w.engine.time().time), 0.3f - 2 * CreatureWorld::kStep,
                1e-4f);
}

TEST(ZombieAI, GoesAfter220SecondsEvenWhileAttacking) {
    CreatureWorld w;
    ZombieAI* z = w.Zombie({0, 0.5f, 0});
    engine::Handle<ZombieAI> alive = z->handle<ZombieAI>();
    w.Step();
    z->player_dist = true;
    w.Step(10);
    ASSERT_NE(z->time_to_attack_player, ZombieAI::kOff);
    z->time_alive = ZombieAI::kLifetime - 0.05f;
    w.Step(2);
    EXPECT_TRUE(alive);
    w.Step(1);
    EXPECT_FALSE(alive);
}

TEST(ZombieAI, DyingInTheTrainingSceneRaisesItsFlag) {
    for (const char* scene : {"Game", "Train"}) {
        PigTrainSpawn::zombi_train_die = false;
        CreatureWorld w(scene);
        ZombieAI* z = w.Zombie({0, 0.5f, 0});
        w.Step();
        z->HP = 0;
        w.Step();
        EXPECT_EQ(PigTrainSpawn::zombi_train_die, std::string(scene) == "Train") << scene;
    }
    PigTrainSpawn::zombi_train_die = false;
}

}  // namespace

namespace {

// The player's attack-range zone is what tells a zombie it may attack; anything else walking in
// changes nothing.
TEST(ZombieAttackZone, FlagsAZombieOnlyWhileItIsInside) {
    CreatureWorld w;
    ZombieAI* z = w.Zombie({0, 0.5f, 0});
    w.Step();
    auto* zone = w.engine.scene().Create("Zone")->AddComponent<TEstAttackZone>();
    zone->OnTriggerEnter(z->gameObject());
    EXPECT_TRUE(z->player_dist);
    zone->OnTriggerExit(z->gameObject());
    EXPECT_FALSE(z->player_dist);
    z->gameObject().tag = "Untagged";
    zone->OnTriggerEnter(z->gameObject());
    EXPECT_FALSE(z->player_dist);
}

}  // namespace
