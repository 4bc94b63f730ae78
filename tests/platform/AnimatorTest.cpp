#include "platform/scene/Animator.h"

#include <gtest/gtest.h>

#include "platform/core/MathUtil.h"
#include "platform/runtime/Engine.h"

using engine::Animator;
using engine::Engine;

namespace {

TEST(Animator, TriggersSwitchStatesThatPoseChildrenFromRest) {
    Engine engine{Engine::Options{.seed = 1, .settingsPath = "/tmp/blockisle-anim-test.settings"}};
    auto* body = engine.scene().Create("pig");
    auto* arm = engine.scene().Create("arm", &body->transform());
    arm->transform().localPosition = {0.5f, 1, 0};
    auto* anim = body->AddComponent<Animator>();
    anim->AddState("Idle", Animator::Still());
    anim->AddState("Attack", Animator::Swing("arm", {90, 0, 0}, 0.5f));
    anim->AddState("Walk", Animator::Bob("arm", 0.2f, 1.0f));
    engine.Run(2);
    EXPECT_EQ(anim->currentState(), "Idle");

    anim->SetTrigger("Attack");
    engine.Run(15);  // a quarter second: the swing is at its height, pointing down
    EXPECT_EQ(anim->currentState(), "Attack");
    EXPECT_FALSE(anim->GetTrigger("Attack"));
    EXPECT_LT(arm->transform().forward().y, -0.9f);
    engine.Run(20);  // swing over: back to rest, in the next state
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_NEAR(glm::length(arm->transform().localRotation - glm::quat(1, 0, 0, 0)), 0.0f, 1e-4);

    anim->SetTrigger("Walk");
    engine.Run(16);  // about a quarter period: up by the bob height
    EXPECT_NEAR(arm->transform().localPosition.y, 1.2f, 0.02f);
    // A trigger no state answers to waits until it is reset.
    anim->SetTrigger("MeatHealth");
    engine.Run(2);
    EXPECT_TRUE(anim->GetTrigger("MeatHealth"));
    anim->ResetTrigger("MeatHealth");
    EXPECT_FALSE(anim->GetTrigger("MeatHealth"));
    EXPECT_EQ(anim->currentState(), "Walk");
}

}  // namespace
