#include "scenes/TrainScene.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/TrainingPictures.h"
#include "creatures/PigTrainSpawn.h"
#include "creatures/SpigSpawn.h"
#include "creatures/WeaponSpawn.h"
#include "creatures/ZombieSpawn.h"
#include "generation/WorldGenerator.h"
#include "options/Options.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "scenes/GameScene.h"
#include "scenes/ProcessState.h"
#include "scenes/WeatherSetup.h"
#include "tests/support/FreshState.h"
#include "tests/support/TestEngine.h"
#include "timeofday/ToD_Base.h"

namespace {

class TrainingScene : public FreshStateTest {};

// The scene holds the lessons with every hint wired, and nothing that would finish a lesson for
// the player: no spawners, no pick-ups lying about, the bed button hidden until its lesson.
TEST_F(TrainingScene, BuildsTheLessonsOnTheWorldWithoutSpawnersAndShowsTheFirstHint) {
    engine::Engine engine(TestEngineOptions(1));
    std::string error;
    ASSERT_TRUE(RegisterGameScenes(engine, error)) << error;
    engine.LoadScene("Train");
    engine::Scene& scene = engine.scene();
    EXPECT_EQ(scene.FindObjectOfType<SpigSpawn>(true), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<WeaponSpawn>(true), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<ZombieSpawn>(true), nullptr);

    PigTrainSpawn* script = scene.FindObjectOfType<PigTrainSpawn>(true);
    ASSERT_NE(script, nullptr);
    for (const auto& text : script->text_massiv) EXPECT_TRUE(text.get());
    const engine::Handle<engine::GameObject> pictures[] = {
        script->im1,  script->im2,  script->im3, script->im4, script->im5,
        script->im6,  script->im7,  script->im8, script->im9, script->im10,
        script->im11, script->im12, script->im13};
    for (const auto& im : pictures) EXPECT_TRUE(im.get());
    ASSERT_TRUE(script->weapon_topor.get());
    EXPECT_EQ(script->weapon_topor->name, "AxeInHand");
    ASSERT_TRUE(script->Button_Bed.get());
    EXPECT_TRUE(script->pigTrain && script->weaponTrain && script->zomb_train && script->emty_gm);

    for (int i = 0; i < 3000 && script->step < 2; ++i) engine.Step(1.0f / 60);
    ASSERT_EQ(script->step, 2);
    EXPECT_FALSE(script->Button_Bed->activeSelf());
    EXPECT_TRUE(script->text_massiv[0]->activeSelf());
    EXPECT_TRUE(script->im1->activeSelf() && script->im2->activeSelf());
    EXPECT_FALSE(script->im3->activeSelf());
    EXPECT_EQ(engine.CollectReportFields()["training"]["step"], 2);
    for (const auto& o : scene.objects())
        EXPECT_EQ(o->name.find("pick-up"), std::string::npos) << o->name;
}

// On a phone the hints name the on-screen controls, never keys or the mouse; on a desktop the
// first one names the keys and the mouse.
TEST_F(TrainingScene, HintsNameTheTouchControlsOnATouchScreenAndTheKeysElsewhere) {
    for (const bool touch : {true, false}) {
        engine::Engine engine(TestEngineOptions(1));
        engine.input().touchScreen = touch;
        std::string error;
        ASSERT_TRUE(RegisterGameScenes(engine, error)) << error;
        engine.LoadScene("Train");
        const PigTrainSpawn* script = engine.scene().FindObjectOfType<PigTrainSpawn>(true);
        ASSERT_NE(script, nullptr);
        std::vector<std::string> texts;
        for (const auto& hint : script->text_massiv)
            texts.push_back(hint->GetComponent<engine::Text>()->text);
        const std::string& first = texts.front();
        EXPECT_EQ(first.find("stick") != std::string::npos, touch) << first;
        EXPECT_EQ(first.find("W A S D") != std::string::npos, !touch) << first;
        EXPECT_EQ(first.find("mouse") != std::string::npos, !touch) << first;
        if (!touch) continue;
        for (const std::string& text : texts)
            for (const char* desktopWord : {"mouse", "W A S D", "Space", "(F)", "(B)", "(1)"})
                EXPECT_EQ(text.find(desktopWord), std::string::npos) << text;
    }
}

// A player who takes longer than a day over the lessons still learns them in daylight and sun.
TEST_F(TrainingScene, TheLessonsStayInDaylightUnderASunnySky) {
    engine::Engine engine(TestEngineOptions(1));
    std::string error;
    ASSERT_TRUE(RegisterGameScenes(engine, error)) << error;
    WeatherSetup::RegisterReport(engine);
    engine.LoadScene("Train");
    ToD_Base* clock = engine.scene().FindObjectOfType<ToD_Base>(true);
    ASSERT_NE(clock, nullptr);
    // Loading, then a game day and a half.
    for (int i = 0; i < 700 + 5400; ++i) {
        engine.Step(1.0f / 60);
        if (i > 700) {
            ASSERT_EQ(clock->Get_enCurrTimeset(), Timeset::DAY) << "frame " << i;
        }
    }
    EXPECT_NEAR(clock->Get_fCurrentHour(), 9.0f, 0.01f);
    EXPECT_EQ(engine.CollectReportFields()["weather"], "sun");
}

const engine::GUIDrawCommand* Drawn(const std::string& starting) {
    for (const auto& c : engine::GUI::drawList().commands())
        if (c.kind == engine::GUIDrawCommand::Kind::Text && c.text.rfind(starting, 0) == 0)
            return &c;
    return nullptr;
}

// The hint stays on screen, clear of the survival bars and above the cross-hair on a desktop and
// on a phone held either way, also when the player's UI scale enlarges the bars beside it.
TEST_F(TrainingScene, TheHintStaysOnScreenClearOfTheBarsAndTheCrossHairAtAnyUiScale) {
    struct Case {
        int w, h;
        float uiScale;
    };
    for (const Case c : {Case{1280, 720, 1}, Case{1280, 720, 2}, Case{844, 390, 1},
                         Case{844, 390, 2}, Case{390, 844, 1}, Case{390, 844, 2}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " +
                     std::to_string(c.uiScale));
        ResetProcessState();  // a fresh start: the loading has not ended yet
        // Set before the scene starts, as a player's stored options are.
        engine::Screen::SetSize(c.w, c.h);
        Options::Current().Set(Options::kUiScale, c.uiScale);
        engine::Engine engine(TestEngineOptions(1));
        std::string error;
        ASSERT_TRUE(RegisterGameScenes(engine, error)) << error;
        engine.LoadScene("Train");
        PigTrainSpawn* script = engine.scene().FindObjectOfType<PigTrainSpawn>(true);
        ASSERT_NE(script, nullptr);
        for (int i = 0; i < 3000 && script->step < 2; ++i) engine.Step(1.0f / 60);
        ASSERT_EQ(script->step, 2);
        engine.Step(1.0f / 60);
        const engine::GUIDrawCommand* hint = Drawn("Welcome");
        ASSERT_TRUE(hint) << "no hint";
        // The third bar itself (its frame), not its label: the label's text ends above the
        // frame's bottom edge, so a hint over the bar's lower rim would pass it.
        const engine::GameObject* hunger = engine.scene().Find("GolodBarFrame");
        ASSERT_TRUE(hunger) << "no bars";
        const engine::Rect r = hint->rect,
                           bars = hunger->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_GE(r.x, -0.5f);
        EXPECT_LE(r.xMax(), c.w + 0.5f);
        EXPECT_GE(r.y, -0.5f);
        EXPECT_LE(r.yMax(), c.h * 0.5f);
        EXPECT_TRUE(r.x >= bars.xMax() || r.y >= bars.yMax())
            << "hint at " << r.x << "," << r.y << ", bars end at " << bars.xMax() << ","
            << bars.yMax();
    }
    Options::Current().ResetToDefaults();
    engine::Screen::SetSize(1280, 720);
}

// Every hint picture is painted, and no two are alike.
TEST(TrainingPictures, ThirteenDifferentPictures) {
    // Compared by a hash of their pixels: GCC 12's optimiser warns falsely on a set of byte
    // vectors.
    std::set<size_t> seen;
    for (int i = 1; i <= TrainingPictures::kCount; ++i) {
        const engine::Texture* t = TrainingPictures::Picture(i).texture.get();
        ASSERT_NE(t, nullptr) << i;
        int opaque = 0;
        for (size_t p = 3; p < t->pixels().size(); p += 4) opaque += t->pixels()[p] > 0;
        EXPECT_GT(opaque, 40) << i;
        const std::string_view bytes(reinterpret_cast<const char*>(t->pixels().data()),
                                     t->pixels().size());
        EXPECT_TRUE(seen.insert(std::hash<std::string_view>{}(bytes)).second) << i;
    }
}

}  // namespace
