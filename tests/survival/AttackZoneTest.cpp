#include <gtest/gtest.h>

#include "SurvivalWorld.h"
#include "creatures/ZombieAI.h"
#include "platform/scene/TriggerVolume.h"

namespace {

// The attack-range zone reaches out in front of the player, whichever way it faces: a zombie
// there may be hit, one just behind may not.
TEST(AttackZone, ReachesInFrontOfThePlayerNotBehind) {
    SurvivalWorld w;
    engine::GameObject* zombie = w.engine.scene().Create("Zombie");
    zombie->tag = "Enemy";
    engine::TriggerVolume::AddBox(*zombie, {0.6f, 1.8f, 0.6f}, {0.0f, 0.9f, 0.0f});
    ZombieAI* ai = zombie->AddComponent<ZombieAI>();
    ai->SetEnabled(false);  // stands where it is put

    for (const float heading : {0.0f, 90.0f, 215.0f}) {
        SCOPED_TRACE(heading);
        w.Look(heading, 0);
        const glm::vec3 feet = w.player->transform().position();
        const glm::vec3 ahead = w.player->transform().forward();
        zombie->transform().SetPosition(feet + ahead * 1.5f);
        w.Step(3);
        EXPECT_TRUE(ai->player_dist) << "not in reach in front";
        zombie->transform().SetPosition(feet - ahead * 1.5f);
        w.Step(3);
        EXPECT_FALSE(ai->player_dist) << "in reach behind";
    }
}

}  // namespace
