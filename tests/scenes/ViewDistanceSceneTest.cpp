#include <gtest/gtest.h>

#include "generation/WorldGenerator.h"
#include "options/Options.h"
#include "platform/runtime/Engine.h"
#include "scenes/GameScene.h"

namespace {

// The columns built once the player has gone 200 blocks east of the start at walking pace.
int ColumnsAfterGoingFarEast(int viewDistance) {
    Options::Current().ResetToDefaults();
    Options::Current().Set(Options::kViewDistance, viewDistance);
    engine::Engine engine({.seed = 3, .settingsPath = "/dev/null"});
    std::string error;
    EXPECT_TRUE(RegisterGameScenes(engine, error)) << error;
    engine.LoadScene("Game");
    auto* generator = engine.scene().FindObjectOfType<WorldGenerator>(true);
    for (int i = 0; i < 4000 && generator->ch <= WorldGenerator::ORIGIN_RUNS; ++i)
        engine.Step(1 / 60.f);
    EXPECT_GT(generator->ch, WorldGenerator::ORIGIN_RUNS);
    engine::GameObject* player = engine.scene().FindWithTag("Player");
    // 6 blocks a second, high over the terrain so nothing stops it.
    for (int i = 1; i <= 2000; ++i) {
        player->transform().SetPosition(glm::vec3(0.1f * i, 120.0f, 0.0f));
        engine.Step(1 / 60.f);
    }
    for (int i = 0; i < 600; ++i) engine.Step(1 / 60.f);
    const int built = GameScene::ColumnsBuilt(engine.scene());
    Options::Current().ResetToDefaults();
    return built;
}

TEST(ViewDistanceScene, AFarViewDistanceBuildsMoreAroundAPlayerFarFromTheStart) {
    const int designed = ColumnsAfterGoingFarEast(0);
    const int far = ColumnsAfterGoingFarEast(6);
    // As designed: the disc, then a trail three columns wide along the walk.
    EXPECT_LT(designed, 113 + 3 * 14);
    EXPECT_GT(designed, 113);
    // Radius 6 around the end of the walk alone holds 113 columns.
    EXPECT_GT(far, designed + 100);
}

}  // namespace
