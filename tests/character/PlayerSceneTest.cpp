#include <gtest/gtest.h>

#include "CharacterWorld.h"
#include "character/CharacterCollider.h"
#include "character/PlayerMovement.h"
#include "platform/input/ScriptedInput.h"

namespace {

// A headless scene: a flat stone floor (top at y 0.5) rising by one block from z 8 on,
// the player dropped above the floor and driven by a scripted timeline at 60 frames a second.
TEST(PlayerScene, LandsWalksForwardAndJumpsOntoAStep) {
    Cube stone("Stone");
    engine::Engine e(engine::Engine::Options{
        .seed = 3, .settingsPath = ::testing::TempDir() + "scene.settings"});
    e.RegisterScene("Walk", [&](engine::Scene& scene) {
        Map* map = scene.Create("Map")->AddComponent<Map>();
        for (int x = -8; x <= 8; ++x)
            for (int z = -8; z <= 20; ++z) {
                map->SetBlock(&stone, x, 0, z);
                if (z >= 8) map->SetBlock(&stone, x, 1, z);
            }
        engine::GameObject* player = scene.Create("Player");
        player->tag = "Player";
        player->transform().SetPosition({0.2f, 3, 0});
        AddPlayerMovement(*player, *scene.Create("Main Camera"));
    });
    std::string error;
    auto script = engine::ScriptedInput::Parse(R"({"events": [
        {"frame": 60, "axis": "Vertical", "value": 1},
        {"frame": 150, "button": "Jump", "down": true},
        {"frame": 200, "button": "Jump", "down": false}]})",
                                               error);
    ASSERT_TRUE(script) << error;
    e.input().AddSource(std::make_shared<engine::ScriptedInput>(*script));
    EXPECT_TRUE(PlayerMovement::GetReportJson(e.scene()).is_null());
    e.LoadScene("Walk");
    engine::GameObject* player = e.scene().FindWithTag("Player");
    ASSERT_TRUE(player);
    auto report = [&] { return PlayerMovement::GetReport(*player); };

    e.Run(60);  // falls 2.5 units and lands
    EXPECT_TRUE(report().grounded);
    EXPECT_NEAR(report().position.y, 0.5f, 1e-3f);
    EXPECT_NEAR(report().position.z, 0.0f, 1e-4f);

    long frames = 0;
    while (report().position.z < 5.0f && frames < 120) {
        e.Step(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_LT(frames, 70);  // about a second at 6 units a second
    EXPECT_TRUE(report().grounded);
    EXPECT_NEAR(report().position.y, 0.5f, 1e-3f);
    EXPECT_NEAR(report().position.x, 0.2f, 1e-3f);

    e.Run(150 - e.frameCount());  // walked up against the step, whose face is at z 7.5
    EXPECT_NEAR(report().position.z, 7.2f, 1e-3f);
    EXPECT_NEAR(report().position.y, 0.5f, 1e-3f);

    e.Run(120);  // jumps and walks on along the top
    EXPECT_TRUE(report().grounded);
    EXPECT_NEAR(report().position.y, 1.5f, 1e-3f);
    EXPECT_GT(report().position.z, 8.0f);
    EXPECT_FALSE(report().in_water);
    const nlohmann::json json = PlayerMovement::GetReportJson(e.scene());
    EXPECT_EQ(json["grounded"], true);
    EXPECT_EQ(json["in_water"], false);
    EXPECT_NEAR(json["position"][1].get<float>(), 1.5f, 1e-3f);
}

}  // namespace
