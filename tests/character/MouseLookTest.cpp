#include <gtest/gtest.h>

#include "CharacterWorld.h"
#include "character/MouseLook.h"
#include "character/PlayerMovement.h"
#include "platform/core/MathUtil.h"

namespace {

// A body turning about y and its camera tilting about x, as the player has them.
struct LookFixture : ::testing::Test {
    CharacterWorld world;
    engine::GameObject* body = world.engine.scene().Create("Player");
    engine::GameObject* camera = world.engine.scene().Create("Main Camera");
    LookFixture() { AddPlayerMovement(*body, *camera); }
    // Signed pitch of the camera in degrees (positive looks down).
    float Pitch() const {
        const float x = camera->transform().localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
};

TEST_F(LookFixture, BodyTurnsCameraTiltsEachAboutItsOwnAxis) {
    world.input->mouseX = 2;   // 10 degrees a frame at sensitivity 5
    world.input->mouseY = -1;  // 5 degrees down a frame
    world.Step(3);
    world.input->mouseX = world.input->mouseY = 0;
    world.Step(60);  // let the easing settle
    EXPECT_NEAR(body->transform().eulerAngles().y, 30.0f, 0.01f);
    EXPECT_NEAR(body->transform().localEulerAngles().x, 0.0f, 0.01f);
    EXPECT_NEAR(Pitch(), 15.0f, 0.01f);
    EXPECT_NEAR(camera->transform().localEulerAngles().y, 0.0f, 0.01f);
    // The camera looks where the body faces, tilted down.
    const glm::vec3 f = camera->transform().forward();
    EXPECT_GT(f.x, 0.4f);
    EXPECT_LT(f.y, -0.2f);
}

TEST_F(LookFixture, EasesTowardsTheWishedAngle) {
    world.Step();
    world.input->mouseX = 18;  // 90 degrees in one frame
    world.Step();
    world.input->mouseX = 0;
    const float first = body->transform().eulerAngles().y;
    EXPECT_NEAR(first, 90.0f * 25.0f * CharacterWorld::kStep, 0.5f);  // a fraction of dt x 25
    world.Step(60);
    EXPECT_NEAR(body->transform().eulerAngles().y, 90.0f, 0.01f);
}

TEST_F(LookFixture, PitchStaysWithinNinetyDegrees) {
    for (float dir : {-1.0f, 1.0f}) {
        world.input->mouseY = dir * 20;
        world.Step(60);
        EXPECT_NEAR(Pitch(), -dir * 90.0f, 0.05f);
        EXPECT_NEAR(camera->GetComponent<MouseLook>()->angles.x, -dir * 90.0f, 1e-4f);
    }
}

TEST(MouseLookStart, AStartingTiltUpwardsIsKept) {
    CharacterWorld world;
    engine::GameObject* camera = world.engine.scene().Create("Camera");
    camera->transform().SetEulerAngles({-10, 0, 0});  // reads back as 350
    camera->AddComponent<MouseLook>()->axis = Axis::X;
    world.Step(10);
    EXPECT_NEAR(camera->transform().eulerAngles().x, 350.0f, 0.01f);
    EXPECT_NEAR(camera->GetComponent<MouseLook>()->angles.x, -10.0f, 1e-3f);
}

}  // namespace
