#include <algorithm>

#include <gtest/gtest.h>

#include "CharacterWorld.h"
#include "character/CharacterCollider.h"
#include "character/CharacterMotor.h"
#include "character/CharacterMotorJumping.h"

namespace {

// A walker on a stone floor whose top is at y 0.5.
struct MotorFixture : ::testing::Test {
    CharacterWorld world;
    CharacterCollider* collider = nullptr;
    CharacterMotor* motor = nullptr;

    MotorFixture() {
        world.Fill(world.stone, {-10, 0, -10}, {10, 0, 30});
        engine::GameObject* o = world.engine.scene().Create("Walker");
        collider = o->AddComponent<CharacterCollider>();
        motor = o->AddComponent<CharacterMotor>();
        collider->SetPosition({0, 0.5f, 0});
    }
    glm::vec3 Velocity() const { return collider->GetDeltaPosition() / CharacterWorld::kStep; }
    float Y() const { return collider->GetPosition().y; }
    // Highest feet position over `steps` steps, holding the jump for the first `holdSteps`.
    float JumpPeak(int holdSteps, int steps = 80) {
        float peak = Y();
        for (int i = 0; i < steps; ++i) {
            motor->inputJump = i == 0;
            motor->holdingInputJump = i < holdSteps;
            world.Step();
            peak = std::max(peak, Y());
        }
        return peak;
    }
};

TEST_F(MotorFixture, StandingStillStaysGrounded) {
    world.Step();
    for (int i = 0; i < 100; ++i) {
        world.Step();
        ASSERT_TRUE(motor->IsGrounded()) << i;
        ASSERT_NEAR(Y(), 0.5f, 1e-4f) << i;
    }
    EXPECT_NEAR(glm::length(Velocity()), 0.0f, 1e-3f);
}

TEST_F(MotorFixture, WalkingAcceleratesToSixOnTheGround) {
    world.Step();  // the first step finds the ground
    motor->inputMoveDirection = {0, 0, 1};
    world.Step(2);
    EXPECT_NEAR(Velocity().z, 2 * 20 * CharacterWorld::kStep, 1e-3f);  // 20 per second squared
    world.Step(30);
    EXPECT_NEAR(Velocity().z, 6.0f, 1e-3f);
    EXPECT_NEAR(Y(), 0.5f, 1e-4f);
}

TEST_F(MotorFixture, InTheAirControlIsWeakAndTheFallIsLimited) {
    collider->SetPosition({0, 40, 0});
    motor->inputMoveDirection = {1, 0, 0};
    world.Step();
    EXPECT_FALSE(motor->IsGrounded());
    EXPECT_NEAR(Velocity().x, 5 * CharacterWorld::kStep, 1e-4f);  // 5 per second squared
    world.Step(49);
    EXPECT_NEAR(Velocity().x, 5.0f, 1e-3f);
    EXPECT_NEAR(Velocity().y, -5.0f, 1e-3f);
}

TEST_F(MotorFixture, JumpSpeedAndHeights) {
    EXPECT_NEAR(CharacterMotorJumping::CalculateJumpVerticalSpeed(1.0f), 6.3246f, 1e-4f);
    world.Step(3);
    ASSERT_TRUE(motor->IsGrounded());
    const float tap = JumpPeak(0) - 0.5f;
    EXPECT_NEAR(tap, 1.0f, 0.1f);
    ASSERT_TRUE(motor->IsGrounded());
    const float half = JumpPeak(5) - 0.5f;  // released after four steps of extension
    ASSERT_TRUE(motor->IsGrounded());
    const float held = JumpPeak(80) - 0.5f;
    EXPECT_NEAR(half, tap + 4 * CharacterWorld::kStep * 6.3246f, 0.02f);
    EXPECT_NEAR(held, tap + 1.4f, 0.15f);
}

TEST_F(MotorFixture, AHeldJumpKeepsItsRiseSpeedForAbout0_22Seconds) {
    world.Step(3);
    std::vector<float> rise;
    for (int i = 0; i < 16; ++i) {
        motor->inputJump = i == 0;
        motor->holdingInputJump = true;
        world.Step();
        rise.push_back(Velocity().y);
    }
    const float v0 = CharacterMotorJumping::CalculateJumpVerticalSpeed(1.0f);
    for (int i = 0; i <= 11; ++i)
        EXPECT_NEAR(rise[i], v0, 1e-3f) << i;  // 11 steps of 0.02 s < 0.2214 s
    EXPECT_NEAR(rise[12], v0 - 20 * CharacterWorld::kStep, 1e-3f);
    EXPECT_FALSE(motor->motorJumping.jumping && motor->IsGrounded());
}

TEST_F(MotorFixture, PlantsAndWaterDoNotBlockTheWay) {
    world.Fill(world.plant, {-1, 1, 2}, {1, 2, 2});
    world.Fill(world.water, {-1, 1, 4}, {1, 2, 4});
    motor->inputMoveDirection = {0, 0, 1};
    world.Step(90);
    EXPECT_GT(collider->GetPosition().z, 6.0f);
    EXPECT_NEAR(Y(), 0.5f, 1e-4f);
}

TEST_F(MotorFixture, AWallStopsTheMoveAndTheNextStepStartsFromRest) {
    world.Fill(world.stone, {-10, 1, 3}, {10, 2, 3});  // face at z 2.5
    motor->inputMoveDirection = {0, 0, 1};
    world.Step(60);
    EXPECT_NEAR(collider->GetPosition().z, 2.2f, 1e-3f);
    EXPECT_NEAR(Velocity().z, 0.0f, 1e-3f);
    EXPECT_TRUE(motor->IsGrounded());
}

}  // namespace
