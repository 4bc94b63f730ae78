#include "content/CreatureModels.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "content/CreatureSounds.h"
#include "creatures/AnimalAI.h"
#include "creatures/ZombieAI.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Animator.h"

namespace {

glm::vec4 BodyColor(const engine::GameObject& o) {
    return o.transform()
        .Find("Body")
        ->gameObject()
        .GetComponent<engine::MeshRenderer>()
        ->material()
        ->color;
}

TEST(CreatureModels, EachZombieFlashesOnItsOwnAndAnimatesItsThreeStates) {
    engine::Engine engine({.seed = 1, .settingsPath = "/dev/null"});
    engine::Scene& scene = engine.scene();
    scene.Create("Player")->tag = "Player";
    const engine::Prefab zombie = CreatureModels::Zombie();
    engine::GameObject* a = scene.Instantiate(zombie, {0, 0, 0});
    engine::GameObject* b = scene.Instantiate(zombie, {3, 0, 0});
    EXPECT_EQ(a->tag, "Enemy");
    engine.Step(0.02f);
    a->GetComponent<ZombieAI>()->HP_Deal("Sword");
    EXPECT_EQ(BodyColor(*a), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(BodyColor(*b), glm::vec4(1));  // not the same material

    const auto* anim = a->GetComponent<engine::Animator>();
    for (const char* state : {"Walk", "Zomb_attack", "Punch"}) EXPECT_TRUE(anim->HasState(state));
    EXPECT_EQ(anim->currentState(), "Walk");
}

TEST(CreatureModels, APigTemplateLeavesTheMeatPickUpWhenKilled) {
    engine::Engine engine({.seed = 1, .settingsPath = "/dev/null"});
    engine::Scene& scene = engine.scene();
    engine::GameObject* pig =
        scene.Instantiate(CreatureModels::Pig(CreatureModels::Meat()), {2, 0, 5});
    engine.Step(0.02f);
    pig->GetComponent<AnimalAI>()->HP_Deal("Axe");
    pig->GetComponent<AnimalAI>()->HP_Deal("Axe");
    engine.Step(0.02f);
    const engine::GameObject* meat = scene.FindWithTag("Meat");
    ASSERT_NE(meat, nullptr);
    EXPECT_LT(glm::distance(meat->transform().position(), glm::vec3(2, 0, 5)), 0.2f);
    EXPECT_TRUE(scene.FindObjectsOfType<AnimalAI>().empty());
}

TEST(CreatureSounds, EachClipIsAudibleWithinRangeAndTheSameEveryTime) {
    for (auto make : {&CreatureSounds::Grunt, &CreatureSounds::Groan, &CreatureSounds::Hit}) {
        const auto clip = make();
        ASSERT_GT(clip->length(), 0.1f) << clip->name;
        EXPECT_LT(clip->length(), 2.0f) << clip->name;
        float peak = 0;
        for (float s : clip->samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.2f) << clip->name;
        EXPECT_LE(peak, 1.0f) << clip->name;
        EXPECT_EQ(make()->samples, clip->samples) << clip->name;
    }
}

}  // namespace
