#include <gtest/gtest.h>

#include <algorithm>

#include "character/CharacterCollider.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "scenes/GameScene.h"
#include "survival/PlayerCOntr.h"
#include "world/Map.h"

namespace {

// Removing the bottom layer once let the player fall forever; now a fall below the world ends
// on the ground at the start point, once, and the player keeps what they hold.
TEST(FallRescue, APlayerBelowTheWorldStandsAgainAtTheStart) {
    engine::Engine engine({.seed = 1, .settingsPath = "/dev/null"});
    std::string error;
    ASSERT_TRUE(RegisterGameScenes(engine, error)) << error;
    engine.LoadScene("Game");
    for (int i = 0; i < 3000 && !GameScene::LoadingEndFrame(engine.scene()); ++i)
        engine.Step(1 / 60.f);
    ASSERT_TRUE(GameScene::LoadingEndFrame(engine.scene()));
    engine::GameObject* player = engine.scene().FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto* hands = player->GetComponent<PlayerCOntr>();
    if (hands) hands->name_weapon = "Axe";

    const glm::vec3 start = PlayerCOntr::startovie_koord;
    const Map& map = *engine.scene().FindObjectOfType<Map>();
    const int top = map.GetMaxY(static_cast<int>(start.x), static_cast<int>(start.z));
    player->transform().SetPosition({start.x + 40, -30.0f, start.z});
    engine::Log::Clear();
    for (int i = 0; i < 120; ++i) engine.Step(1 / 60.f);

    const glm::vec3 p = player->transform().position();
    EXPECT_NEAR(p.x, start.x, 0.5f);
    EXPECT_NEAR(p.z, start.z, 0.5f);
    EXPECT_NEAR(p.y, top + 0.5f, 0.1f);  // standing, not falling again
    EXPECT_TRUE(player->GetComponent<CharacterCollider>()->IsGrounded());
    const auto& lines = engine::Log::Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("fell out of the world") != std::string::npos;
                            }),
              1);
    if (hands) {
        EXPECT_EQ(hands->name_weapon, "Axe");
    }
}

}  // namespace
