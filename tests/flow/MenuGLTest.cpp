#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "flow/MenuGL.h"
#include "platform/gui/GUI.h"
#include "platform/runtime/Engine.h"
#include "scenes/MenuScene.h"

namespace fs = std::filesystem;

namespace {

class Menu : public ::testing::Test {
  protected:
    void SetUp() override { fs::remove(path); }
    void TearDown() override { fs::remove(path); }
    std::string path =
        (fs::temp_directory_path() / ("blockisle-menu-" + std::to_string(::getpid()) + ".txt"))
            .string();

    // Runs the menu in a fresh engine, as one start of the program, and presses Play.
    std::string PlayOnce(bool withTraining) {
        engine::Engine e(engine::Engine::Options{.seed = 1, .settingsPath = path});
        RegisterMenuScene(e);
        e.RegisterScene("Game", [](engine::Scene&) {});
        if (withTraining) e.RegisterScene("Train", [](engine::Scene&) {});
        e.LoadScene("Menu");
        e.Step(1.0f / 60);
        e.scene().FindObjectOfType<MenuGL>()->StartGame();
        e.Step(1.0f / 60);
        return e.scene().name();
    }
};

TEST_F(Menu, FirstStartTrainsThenLaterStartsGoStraightToTheGame) {
    EXPECT_EQ(PlayOnce(true), "Train");
    EXPECT_EQ(engine::Settings(path).GetInt(MenuGL::kFirstTimeKey),
              1);  // written when training starts
    EXPECT_EQ(PlayOnce(true), "Game");
    EXPECT_EQ(PlayOnce(true), "Game");
}

TEST_F(Menu, WithoutATrainingSceneTheGameStartsAndTheTrainingStaysOwed) {
    EXPECT_EQ(PlayOnce(false), "Game");
    EXPECT_FALSE(engine::Settings(path).HasKey(MenuGL::kFirstTimeKey));
    EXPECT_EQ(PlayOnce(true), "Train");
}

TEST_F(Menu, QuitIsOfferedOnlyWhereTheProgramCanQuit) {
    for (const bool canQuit : {true, false}) {
        engine::Engine e(engine::Engine::Options{.seed = 1, .settingsPath = path});
        e.canQuit = canQuit;
        RegisterMenuScene(e);
        e.LoadScene("Menu");
        e.Step(1.0f / 60);
        const engine::GUIDrawList& drawn = engine::GUI::drawList();
        EXPECT_TRUE(drawn.HasText("Play") && drawn.HasText("Options")) << canQuit;
        EXPECT_EQ(drawn.HasText("Quit"), canQuit);
    }
}

}  // namespace
