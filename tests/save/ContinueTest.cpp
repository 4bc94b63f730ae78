#include <gtest/gtest.h>

#include <map>

#include "generation/WorldGenerator.h"
#include "platform/core/Log.h"
#include "platform/gui/Image.h"
#include "platform/runtime/Engine.h"
#include "save/SaveKeeper.h"
#include "scenes/AppScenes.h"
#include "scenes/GameScene.h"
#include "scenes/ProcessState.h"
#include "survival/HPUSTGOLOD.h"
#include "survival/InvOpenClose.h"
#include "survival/PlayerBed.h"
#include "survival/PlayerCOntr.h"
#include "tests/save/SaveFixture.h"
#include "timeofday/ToD_Base.h"
#include "weather/Weather_Controller.h"
#include "world/BlockSet.h"
#include "world/Map.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Steps a world scene until its loading has ended and the keeper has put a kept state back.
void StepUntilPlayable(engine::Engine& e) {
    for (int i = 0; i < 4000 && !GameScene::LoadingEndFrame(e.scene()); ++i) e.Step(kFrame);
    ASSERT_TRUE(GameScene::LoadingEndFrame(e.scene()));
    for (int i = 0; i < 3; ++i) e.Step(kFrame);
    ASSERT_TRUE(e.scene().FindObjectOfType<SaveKeeper>()->restored());
}

class Continue : public SaveFolderTest {};

// A world played, left and continued in a new program run: every changed cell (also in columns
// that were not built when it was saved, and that are built only after the player goes there),
// the player, the vitals, the items, the bed, the clock and the weather come back.
TEST_F(Continue, AWorldLeftComesBackAsItWas) {
    std::map<std::tuple<int, int, int>, std::pair<std::string, int>> edits;  // name, direction
    const glm::vec3 feet{40.0f, 0.0f, 24.0f};
    glm::vec3 standAt{};
    const glm::vec3 bedAt{45.0f, 70.5f, 27.0f};
    // A cell as its block's name and direction: the block objects differ from run to run.
    auto named = [](const BlockData& d) {
        return d.GetBlock() ? d.GetBlock()->GetName() + char('0' + int(d.GetDirection())) : "";
    };
    std::vector<std::string> near;
    {
        engine::Engine e(Options(7));
        std::string error;
        ASSERT_TRUE(RegisterAppScenes(e, error)) << error;
        e.LoadScene("Game");
        StepUntilPlayable(e);
        engine::Scene& scene = e.scene();
        Map& map = *scene.FindObjectOfType<Map>();
        const Block* stone = map.GetBlockSet()->GetBlock("Stone");
        const Block* sand = map.GetBlockSet()->GetBlock("Sand");
        // 20 columns, 50 cells each: 15 of the loaded disc, 5 far out that nothing has built.
        const int columns[20][2] = {{0, 0},  {1, 0},  {-1, 0}, {0, 1},  {0, -1}, {1, 1},   {-1, -1},
                                    {2, 0},  {-2, 0}, {0, 2},  {0, -2}, {2, 1},  {-2, -1}, {1, -2},
                                    {-1, 2}, {30, 0}, {31, 0}, {30, 1}, {31, 1}, {32, 0}};
        for (const auto& c : columns)
            for (int i = 0; i < 50; ++i) {
                const Vector3i cell(c[0] * 16 + i % 16, 45 + i / 16 * 9, c[1] * 16 + (i * 7) % 16);
                const int direction = i % 4;
                const bool remove = i % 3 == 0;
                const Block* b = remove ? nullptr : (i % 2 ? stone : sand);
                map.SetBlockAndRecompute(BlockData(b, static_cast<BlockDirection>(direction)),
                                         cell);
                edits[{cell.x, cell.y, cell.z}] = {b ? b->GetName() : "", b ? direction : 0};
            }
        ASSERT_EQ(map.GetChanges().Count(), 1000u);
        // Every cell of the columns around the origin, changed or generated, as left.
        for (int x = -16; x < 32; ++x)
            for (int z = -16; z < 32; ++z)
                for (int y = 0; y < 128; ++y) near.push_back(named(map.GetBlock(x, y, z)));

        engine::GameObject* player = scene.FindWithTag("Player");
        standAt = {feet.x, static_cast<float>(map.GetMaxY(40, 24)) + 0.5f, feet.z};
        player->transform().SetPosition(standAt);
        player->transform().SetEulerAngles({0.0f, 123.0f, 0.0f});
        scene.FindWithTag("MainCamera")->transform().SetLocalEulerAngles({-20.0f, 0.0f, 0.0f});
        HPUSTGOLOD::HP_PLAYER = 55.0f;
        HPUSTGOLOD::USTALOST_PLAYER = 66.0f;
        HPUSTGOLOD::GOLOD_PLAYER = 77.0f;
        InvOpenClose* panel = scene.FindObjectOfType<InvOpenClose>();
        panel->Close_Inv("Sword");
        panel->Close_Inv("Axe");
        panel->PlaceBed(bedAt, 90.0f);
        InvOpenClose::meat_count = 3;
        scene.FindObjectOfType<PlayerCOntr>()->name_weapon = "Axe";
        ToD_Base* clock = scene.FindObjectOfType<ToD_Base>();
        clock->_fCurrentTimeOfDay = 0.8f;
        clock->_iAmountOfDaysPlayed = 3;
        scene.FindObjectOfType<Weather_Controller>()->en_CurrWeather = WeatherType::SNOW;
    }  // the program ends: the world is written

    ResetProcessState();
    engine::Engine e(Options(99));
    std::string error;
    ASSERT_TRUE(RegisterAppScenes(e, error, true)) << error;
    e.LoadScene("Game");
    StepUntilPlayable(e);
    engine::Scene& scene = e.scene();
    EXPECT_EQ(e.random().GetSeed(), 7u);  // the world's seed, not this run's
    const glm::vec3 p = scene.FindWithTag("Player")->transform().position();
    EXPECT_NEAR(p.x, standAt.x, 0.01f);
    EXPECT_NEAR(p.y, standAt.y, 0.1f);
    EXPECT_NEAR(p.z, standAt.z, 0.01f);
    EXPECT_NEAR(scene.FindWithTag("Player")->transform().eulerAngles().y, 123.0f, 0.01f);
    EXPECT_NEAR(scene.FindWithTag("MainCamera")->transform().localEulerAngles().x, 340.0f, 0.01f);
    EXPECT_NEAR(HPUSTGOLOD::HP_PLAYER, 55.0f, 0.01f);
    EXPECT_NEAR(HPUSTGOLOD::USTALOST_PLAYER, 66.0f, 0.01f);
    EXPECT_NEAR(HPUSTGOLOD::GOLOD_PLAYER, 77.0f, 0.01f);
    const InvOpenClose* panel = scene.FindObjectOfType<InvOpenClose>();
    ASSERT_EQ(panel->count_mas, 3);
    EXPECT_EQ(panel->images_mas[1]->GetComponent<engine::Image>()->sprite.name, "Sword");
    EXPECT_EQ(panel->images_mas[2]->GetComponent<engine::Image>()->sprite.name, "Axe");
    EXPECT_EQ(InvOpenClose::meat_count, 3);
    EXPECT_EQ(scene.FindObjectOfType<PlayerCOntr>()->name_weapon, "Axe");
    const PlayerBed* bed = scene.FindObjectOfType<PlayerBed>();
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->transform().position(), bedAt);
    EXPECT_NEAR(bed->transform().eulerAngles().y, 90.0f, 0.01f);
    const ToD_Base* clock = scene.FindObjectOfType<ToD_Base>();
    EXPECT_NEAR(clock->Get_fCurrentTimeOfDay(), 0.8f, 0.01f);
    EXPECT_EQ(clock->Get_iAmountOfDaysPlayed(), 3);
    EXPECT_EQ(scene.FindObjectOfType<Weather_Controller>()->en_CurrWeather, WeatherType::SNOW);

    {
        // Grass grows once, on dirt lit when its column is built, and the light a column gets
        // from its neighbours depends on which were built before it: the continued world builds
        // outwards from the player, so a few cells near column borders may be grass in one and
        // dirt in the other. Nothing else may differ.
        const Map& map = *scene.FindObjectOfType<Map>();
        size_t i = 0, differing = 0, grassOrDirt = 0;
        for (int x = -16; x < 32; ++x)
            for (int z = -16; z < 32; ++z)
                for (int y = 0; y < 128; ++y, ++i) {
                    const std::string now = named(map.GetBlock(x, y, z));
                    if (now == near[i]) continue;
                    if ((now == "Grass0" && near[i] == "Dirt0") ||
                        (now == "Dirt0" && near[i] == "Grass0")) {
                        ++grassOrDirt;
                        continue;
                    }
                    if (++differing <= 5)
                        ADD_FAILURE() << x << " " << y << " " << z << ": '" << now << "', left '"
                                      << near[i] << "'";
                }
        EXPECT_EQ(differing, 0u) << "of " << near.size() << " cells around the origin";
        EXPECT_LT(grassOrDirt, 20u);
    }

    // The far columns are built when the player gets to each.
    WorldGenerator* generator = scene.FindObjectOfType<WorldGenerator>();
    for (const auto& [cx, cz] : {std::pair{30, 0}, {31, 0}, {30, 1}, {31, 1}, {32, 0}}) {
        for (int i = 0; i < 3000 && !generator->columnMap.IsBuilt(cx, cz); ++i) {
            scene.FindWithTag("Player")->transform().SetPosition(
                {cx * 16 + 8.0f, 120.0f, cz * 16 + 8.0f});
            e.Step(kFrame);
        }
        for (int i = 0; i < 30; ++i) e.Step(kFrame);  // its routine ends
        ASSERT_TRUE(generator->columnMap.IsBuilt(cx, cz)) << cx << " " << cz;
    }
    const Map& map = *scene.FindObjectOfType<Map>();
    int differing = 0;
    for (const auto& [cell, expected] : edits) {
        const auto [x, y, z] = cell;
        const BlockData got = map.GetBlock(x, y, z);
        const std::string name = got.GetBlock() ? got.GetBlock()->GetName() : "";
        const int direction = got.GetBlock() ? static_cast<int>(got.GetDirection()) : 0;
        if (name != expected.first || direction != expected.second) {
            if (++differing <= 5)
                ADD_FAILURE() << "cell " << x << " " << y << " " << z << " holds '" << name << "' "
                              << direction << ", saved '" << expected.first << "' "
                              << expected.second;
        }
    }
    EXPECT_EQ(differing, 0);
}

// Continue with nothing kept starts a new world and says so once.
TEST_F(Continue, WithNoSaveANewWorldStarts) {
    engine::Engine e(Options(3));
    std::string error;
    ASSERT_TRUE(RegisterAppScenes(e, error, true)) << error;
    e.LoadScene("Game");
    StepUntilPlayable(e);
    EXPECT_EQ(e.scene().FindObjectOfType<Map>()->GetChanges().Count(), 0u);
    int said = 0;
    for (const std::string& line : engine::Log::Lines())
        said += line.find("no saved world to continue") != std::string::npos;
    EXPECT_EQ(said, 1);
}

}  // namespace
