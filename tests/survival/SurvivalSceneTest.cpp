#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "flow/ADS.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Engine.h"
#include "scenes/GameScene.h"
#include "survival/HPUSTGOLOD.h"
#include "survival/InvOpenClose.h"
#include "survival/PlayerCOntr.h"

namespace {

// The demo demos/survival.json on the real main scene: stand still while the world loads, walk
// into the axe and a piece of meat dropped near the start, swing, take the meat from the panel
// and eat it, put a bed down from the panel and sleep in it.
TEST(SurvivalScene, TheDemoWalksIntoAnAxeSwingsEatsAndSleeps) {
    engine::Engine engine(engine::Engine::Options{.seed = 1, .settingsPath = "/dev/null"});
    std::string error;
    ASSERT_TRUE(RegisterGameScenes(engine, error)) << error;
    auto script = engine::ScriptedInput::Load(
        std::string(BLOCKISLE_SOURCE_DIR) + "/demos/survival.json", error);
    ASSERT_TRUE(script) << error;
    engine.input().AddSource(std::make_shared<engine::ScriptedInput>(std::move(*script)));
    InvOpenClose::meat_count = 0;
    ADS::timer_weapon = 0;
    engine.LoadScene("Game");
    auto& ads = static_cast<engine::RecordingAds&>(engine.ads());
    const PlayerCOntr* hands = nullptr;
    auto runTo = [&](long frame) {
        while (engine.frameCount() < frame) engine.Step(1.0f / 60.0f);
        hands = engine.scene().FindObjectOfType<PlayerCOntr>(true);
    };

    // Standing still for 15 s: one tick.
    runTo(900);
    EXPECT_EQ(HPUSTGOLOD::HP_PLAYER, 100.0f);
    EXPECT_FLOAT_EQ(HPUSTGOLOD::USTALOST_PLAYER, 97.0f);
    EXPECT_NEAR(HPUSTGOLOD::GOLOD_PLAYER, 98.7f, 1e-4);
    EXPECT_EQ(ads.shownMasks(), std::vector<int>{131});  // the end of loading

    runTo(1100);
    ASSERT_NE(hands, nullptr);
    EXPECT_EQ(hands->name_weapon, "Axe");
    EXPECT_EQ(InvOpenClose::meat_count, 1);
    EXPECT_EQ(ads.shownMasks(), (std::vector<int>{131, 3}));  // the first weapon
    runTo(1114);
    EXPECT_TRUE(PlayerCOntr::attack);

    runTo(1160);
    EXPECT_EQ(hands->name_weapon, "Meat");  // from the panel's meat button
    runTo(1270);
    EXPECT_EQ(HPUSTGOLOD::GOLOD_PLAYER, 100.0f);
    EXPECT_EQ(InvOpenClose::meat_count, 0);
    EXPECT_EQ(hands->name_weapon, "no");

    runTo(1320);
    EXPECT_TRUE(PlayerCOntr::postavil_krovat);
    const glm::vec3 stood = engine.scene().FindWithTag("Player")->transform().position();
    runTo(1400);
    EXPECT_TRUE(InvOpenClose::sleep_not);
    runTo(2000);
    EXPECT_FALSE(InvOpenClose::sleep_not);
    EXPECT_EQ(HPUSTGOLOD::USTALOST_PLAYER, 100.0f);
    EXPECT_EQ(engine.scene().FindWithTag("Player")->transform().position(), stood);
    EXPECT_EQ(ads.shownMasks(), (std::vector<int>{131, 3, 3}));
    // The panel's clicks edited nothing.
    EXPECT_EQ(engine.CollectReportFields()["edits"]["removed"], 0);
}

}  // namespace
