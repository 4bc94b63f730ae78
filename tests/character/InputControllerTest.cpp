#include <algorithm>

#include <gtest/gtest.h>

#include "CharacterWorld.h"
#include "character/CharacterCollider.h"
#include "character/CharacterInputController.h"
#include "character/CharacterMotor.h"
#include "character/CharacterMotorSwimming.h"
#include "character/PlayerMovement.h"
#include "platform/core/Log.h"

namespace {

// The player's full movement set on a stone floor (top at y 0.5), optionally with a pool.
struct PlayerFixture {
    CharacterWorld world;
    engine::GameObject* player = nullptr;
    CharacterCollider* collider = nullptr;
    CharacterMotor* motor = nullptr;
    CharacterMotorSwimming* swim = nullptr;
    CharacterInputController* controller = nullptr;

    explicit PlayerFixture(glm::vec3 start) {
        world.Fill(world.stone, {-6, 0, -6}, {6, 0, 30});
        player = world.engine.scene().Create("Player");
        player->tag = "Player";
        AddPlayerMovement(*player, *world.engine.scene().Create("Main Camera"));
        collider = player->GetComponent<CharacterCollider>();
        motor = player->GetComponent<CharacterMotor>();
        swim = player->GetComponent<CharacterMotorSwimming>();
        controller = player->GetComponent<CharacterInputController>();
        collider->SetPosition(start);
    }
    float Y() const { return collider->GetPosition().y; }
    glm::vec3 Velocity() const { return collider->GetDeltaPosition() / CharacterWorld::kStep; }
};

// Falls from y 3 onto the floor with the jump control pressed at `pressFrame` and released at
// `releaseFrame` (-1: never); returns the frame of landing and the highest point after it.
struct FallResult {
    int landing = -1;
    float peakAfterLanding = 0;
};
FallResult Fall(int pressFrame, int releaseFrame) {
    PlayerFixture f({0, 3, 0});
    FallResult r;
    for (int frame = 0; frame < 150; ++frame) {
        if (frame == pressFrame) f.world.input->jump = true;
        if (frame == releaseFrame) f.world.input->jump = false;
        f.world.Step();
        if (r.landing < 0 && f.collider->IsGrounded() && frame > 2) r.landing = frame;
        if (r.landing >= 0) r.peakAfterLanding = std::max(r.peakAfterLanding, f.Y());
    }
    return r;
}

TEST(CharacterInputController, APressShortlyBeforeLandingIsRememberedWhileHeld) {
    const int landing = Fall(-1, -1).landing;
    ASSERT_GT(landing, 10);
    struct Case {
        const char* what;
        int press, release;
        bool jumps;
    } cases[] = {
        {"pressed 0.1 s before and held", landing - 5, -1, true},
        {"pressed 0.1 s before, released before landing", landing - 5, landing - 2, false},
        {"pressed 0.3 s before and held", landing - 15, -1, false},
    };
    for (const Case& c : cases) {
        const FallResult r = Fall(c.press, c.release);
        EXPECT_EQ(r.landing, landing) << c.what;
        if (c.jumps)
            EXPECT_GT(r.peakAfterLanding, 1.2f) << c.what;
        else
            EXPECT_NEAR(r.peakAfterLanding, 0.5f, 1e-3f) << c.what;
    }
}

TEST(CharacterInputController, MovesInTheBodysFacingAndLogsJumps) {
    PlayerFixture f({0, 0.5f, 0});
    f.player->transform().SetEulerAngles({0, 90, 0});  // facing +x
    f.world.input->vertical = 1;
    f.world.input->horizontal = 1;  // diagonal input is limited to length 1
    f.world.Step(2);
    EXPECT_NEAR(glm::length(f.motor->inputMoveDirection), 1.0f, 1e-5f);
    EXPECT_GT(f.motor->inputMoveDirection.x, 0.5f);
    EXPECT_LT(f.motor->inputMoveDirection.z, -0.5f);  // right of +x is -z
    // A jump is chatter: logged only while debugging, once per press.
    for (const bool debug : {false, true}) {
        engine::Log::SetDebug(debug);
        engine::Log::Clear();
        f.world.input->jump = true;
        f.world.Step();
        f.world.Step();
        f.world.input->jump = false;
        f.world.Step();
        EXPECT_EQ(std::count(engine::Log::Lines().begin(), engine::Log::Lines().end(), "Jump"),
                  debug ? 1 : 0);
    }
    engine::Log::SetDebug(false);
    f.world.input->jump = true;
    f.world.Step();
    EXPECT_TRUE(f.motor->holdingInputJump);
}

TEST(CharacterInputController, EnteringWaterSwitchesToSwimming) {
    // Falling from high above into a deep pool while pushing forward.
    PlayerFixture f({0, 9, 0});
    f.world.Fill(f.world.water, {-6, 1, -6}, {6, 4, 30});  // surface at y 4.5
    f.world.input->vertical = 1;
    bool wasInWater = false;
    float fastestFall = 0;
    int swimSteps = 0;
    for (int frame = 0; frame < 100; ++frame) {
        f.world.Step();
        const bool inWater = f.controller->IsInWater();
        ASSERT_NE(f.motor->enabled(), f.swim->enabled()) << frame;
        ASSERT_EQ(f.swim->enabled(), inWater) << frame;
        if (!wasInWater) fastestFall = std::min(fastestFall, f.Velocity().y);
        if (wasInWater) {
            // The first swimming step reaches the swimming speed of 5 at once.
            EXPECT_NEAR(f.Velocity().z, 5.0f, 1e-3f) << frame;
            EXPECT_GE(f.Velocity().y, -4.0f - 1e-3f) << frame;
            ++swimSteps;
        }
        wasInWater = wasInWater || inWater;
    }
    EXPECT_NEAR(fastestFall, -5.0f, 1e-3f);  // walking motor's limit until the water
    EXPECT_GT(swimSteps, 10);

    // Holding jump rises, at most 4 per second.
    f.world.input->jump = true;
    float fastestRise = 0;
    for (int frame = 0; frame < 20; ++frame) {
        f.world.Step();
        ASSERT_TRUE(f.controller->IsInWater());
        fastestRise = std::max(fastestRise, f.Velocity().y);
    }
    EXPECT_NEAR(fastestRise, 4.0f, 1e-3f);
}

TEST(CharacterInputController, TheWaterProbeRoundsHalvesToEven) {
    // With a height of 2.5 the probe is 0.5 above the feet. Water fills cell (0, 2, 0) only, which
    // spans 1.5..2.5 on y: both of its boundaries round to 2, the even neighbour.
    struct Case {
        glm::vec3 feet;
        bool inWater;
    } cases[] = {
        {{0, 2.0f, 0}, true},         // probe 2.5 -> 2
        {{0, 1.0f, 0}, true},         // probe 1.5 -> 2
        {{0, 2.125f, 0}, false},      // probe 2.625 -> 3
        {{0, 0.875f, 0}, false},      // probe 1.375 -> 1
        {{0.5f, 1.5f, -0.5f}, true},  // x 0.5 -> 0, z -0.5 -> 0
        {{1.5f, 1.5f, 0}, false},     // x 1.5 -> 2
        {{-0.5f, 1.5f, 0.49f}, true},
    };
    for (const Case& c : cases) {
        PlayerFixture f(c.feet);
        f.collider->height = 2.5f;
        f.world.Put(f.world.water, {0, 2, 0});
        EXPECT_EQ(f.controller->IsInWater(), c.inWater)
            << c.feet.x << " " << c.feet.y << " " << c.feet.z;
        EXPECT_EQ(PlayerMovement::GetReport(*f.player).in_water, c.inWater);
    }
}

}  // namespace
