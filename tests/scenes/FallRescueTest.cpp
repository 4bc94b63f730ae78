#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "character/CharacterCollider.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "scenes/GameScene.h"
#include "survival/PlayerCOntr.h"
#include "world/BlockData.h"
#include "world/Map.h"

namespace {

int Rescues() {
    const auto& lines = engine::Log::Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("fell out of the world") != std::string::npos;
    }));
}

// A fall below the world ends once, standing on solid ground, with what the player held: at the
// start point, or, when the start column has been dug away down through the bottom, on the
// nearest column that still has ground (putting the player back above the shaft would only start
// the fall again).
TEST(FallRescue, APlayerBelowTheWorldStandsOnSolidGroundOnce) {
    for (const bool shaft : {false, true}) {
        SCOPED_TRACE(shaft ? "start column dug away" : "start column intact");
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
        Map& map = *engine.scene().FindObjectOfType<Map>();
        const int sx = static_cast<int>(std::lround(start.x));
        const int sz = static_cast<int>(std::lround(start.z));
        if (shaft)
            for (int y = map.GetMaxY(sx, sz); y >= 0; --y)
                map.SetBlockAndRecompute(BlockData(), Vector3i(sx, y, sz));
        player->transform().SetPosition({start.x + 40, -30.0f, start.z});
        engine::Log::Clear();
        for (int i = 0; i < 600; ++i) engine.Step(1 / 60.f);

        EXPECT_EQ(Rescues(), 1);
        const glm::vec3 p = player->transform().position();
        const int x = static_cast<int>(std::lround(p.x)), z = static_cast<int>(std::lround(p.z));
        if (shaft) {
            EXPECT_LE(std::max(std::abs(x - sx), std::abs(z - sz)), 2);  // the nearest ground
        } else {
            EXPECT_NEAR(p.x, start.x, 0.5f);
            EXPECT_NEAR(p.z, start.z, 0.5f);
        }
        EXPECT_TRUE(map.GetBlock(x, map.GetMaxY(x, z), z).IsSolid());
        EXPECT_NEAR(p.y, map.GetMaxY(x, z) + 0.5f, 0.1f);  // standing, not falling again
        EXPECT_TRUE(player->GetComponent<CharacterCollider>()->IsGrounded());
        if (hands) {
            EXPECT_EQ(hands->name_weapon, "Axe");
        }
    }
}

}  // namespace
