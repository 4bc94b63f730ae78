#include "scenes/GameScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "character/PlayerStart.h"
#include "content/BlockSetFile.h"
#include "flow/GameOverCanvas.h"
#include "generation/WorldGenerator.h"
#include "platform/gui/LoadingScreen.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "survival/PlayerCOntr.h"
#include "world/BlockSet.h"
#include "world/Map.h"

namespace {

engine::Engine::Options Options(uint64_t seed) {
    return {.seed = seed, .settingsPath = "/dev/null"};
}

// Stands in for the player's motor: must be off while the player is held.
class FakeMotor : public engine::Component {};

TEST(GameScene, LoadsTheWorldBehindTheLoadingScreenAndStandsThePlayerOnIt) {
    engine::Engine engine(Options(1));
    std::string error;
    ASSERT_TRUE(RegisterGameScenes(engine, error)) << error;
    engine.LoadScene("Game");
    engine::Scene& scene = engine.scene();

    engine::GameObject* player = scene.FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto* motor = player->AddComponent<FakeMotor>();
    engine::Camera* camera = engine::Camera::main(scene);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().name, "Main Camera");
    EXPECT_EQ(camera->transform().parent(), &player->transform());
    engine::GameObject* loading = scene.Find("Loading");
    ASSERT_NE(loading, nullptr);
    const auto* card = loading->GetComponent<engine::LoadingScreen>();
    ASSERT_NE(card, nullptr);

    engine::GameObject* world = scene.Find("Map");
    ASSERT_NE(world, nullptr);
    const auto& components = world->components();
    ASSERT_EQ(components.size(), 3u);
    EXPECT_NE(dynamic_cast<BlockSet*>(components[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<Map*>(components[1].get()), nullptr);
    auto* generator = dynamic_cast<WorldGenerator*>(components[2].get());
    ASSERT_NE(generator, nullptr);

    engine.Step(1 / 60.f);
    EXPECT_FALSE(motor->enabled());  // held while the origin column is made
    EXPECT_EQ(player->transform().position().x, 0.0f);
    EXPECT_GT(player->transform().position().y, 100.0f);

    for (int i = 0; i < 3000 && !GameScene::LoadingEndFrame(scene); ++i) {
        engine.Step(1 / 60.f);
        if (generator->time_loading == 20) {
            EXPECT_FLOAT_EQ(card->fraction(), 20.0f / 45);
        }
    }
    ASSERT_TRUE(GameScene::LoadingEndFrame(scene));
    EXPECT_TRUE(WorldGenerator::load_end);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(scene.Find("Inv") && scene.Find("TouchControls"));
    const GameOverCanvas* gameOver = scene.FindObjectOfType<GameOverCanvas>(true);
    ASSERT_TRUE(gameOver);
    EXPECT_FALSE(gameOver->gameObject().activeSelf());  // until the player dies
    EXPECT_EQ(static_cast<engine::RecordingAds&>(engine.ads()).shownMasks(), std::vector<int>{131});
    EXPECT_EQ(GameScene::ColumnsBuilt(scene), 45);
    EXPECT_GT(GameScene::Chunks(scene), 45 * 4);
    EXPECT_GT(GameScene::ChunkRenderers(scene), 45);

    // Standing on the top of its start column, recorded as the start position.
    EXPECT_TRUE(motor->enabled());
    const glm::vec3 feet = player->transform().position();
    const Map& map = *world->GetComponent<Map>();
    const int x = static_cast<int>(feet.x), z = static_cast<int>(feet.z);
    EXPECT_EQ(feet.y, map.GetMaxY(x, z) + 0.5f);
    EXPECT_TRUE(map.GetBlock(x, map.GetMaxY(x, z), z).IsSolid());
    EXPECT_EQ(PlayerCOntr::startovie_koord, feet);

    const nlohmann::json report = engine.CollectReportFields();
    EXPECT_EQ(report["columns_built"], 45);
    EXPECT_EQ(report["loading_end_frame"], *GameScene::LoadingEndFrame(scene));
    EXPECT_EQ(report["chunks"], GameScene::Chunks(scene));
}

// "Quit to menu" then "Play" again: the second world's spawners must wait for its own loading.
TEST(GameScene, ASecondWorldWaitsForItsOwnLoadingToEnd) {
    engine::Engine engine(Options(1));
    std::string error;
    ASSERT_TRUE(RegisterGameScenes(engine, error)) << error;
    for (int world = 0; world < 2; ++world) {
        engine.LoadScene("Game");
        engine.Step(1 / 60.f);
        EXPECT_FALSE(WorldGenerator::load_end) << "world " << world;
        for (int i = 0; i < 3000 && !GameScene::LoadingEndFrame(engine.scene()); ++i)
            engine.Step(1 / 60.f);
        ASSERT_TRUE(GameScene::LoadingEndFrame(engine.scene()));
        EXPECT_TRUE(WorldGenerator::load_end);
    }
}

TEST(GameScene, ABrokenBlockSetFileStopsRegistrationWithItsMessage) {
    engine::Engine engine(Options(1));
    std::string error;
    EXPECT_FALSE(RegisterGameScenes(engine, error, "/nonexistent/blocks.json"));
    EXPECT_EQ(error, "/nonexistent/blocks.json: the block set file cannot be read");
    EXPECT_FALSE(engine.HasScene("Game"));
}

TEST(PlayerStart, WaterAtTheOriginSendsThePlayerToTheNearestLandOfTheLoadedDisc) {
    engine::Engine engine(Options(2));
    std::string error;
    auto blocks = BlockSetFile::Load(GameScene::DefaultBlockSetPath(), error);
    ASSERT_TRUE(blocks) << error;
    engine::GameObject* world = GameScene::CreateWorld(engine.scene(), *blocks);
    auto* generator = world->AddComponent<WorldGenerator>();
    Map& map = *world->GetComponent<Map>();
    const BlockSet& set = *map.GetBlockSet();

    EXPECT_FALSE(PlayerStart::FindStart(*generator));  // nothing built yet
    map.SetBlock(set.GetBlock("Stone"), 0, 40, 0);
    map.SetBlock(set.GetBlock("Water"), 0, 50, 0);
    generator->time_loading = 1;
    EXPECT_FALSE(PlayerStart::FindStart(*generator));  // water: wait for the whole disc

    generator->time_loading = 45;
    map.SetBlock(set.GetBlock("Sand"), 3, 52, -2);
    map.SetBlock(set.GetBlock("Leaves"), 1, 60, 1);  // a tree crown is no place to stand
    map.SetBlock(set.GetBlock("Grass"), 10, 70, 10);
    map.SetBlock(set.GetBlock("Stone"), 70, 70, 0);  // outside the disc
    EXPECT_EQ(PlayerStart::FindStart(*generator), glm::vec3(3, 52.5f, -2));

    map.SetBlock(set.GetBlock("Dirt"), 0, 51, 0);
    EXPECT_EQ(PlayerStart::FindStart(*generator), glm::vec3(0, 51.5f, 0));
}

}  // namespace
