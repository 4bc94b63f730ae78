#include <gtest/gtest.h>

#include "building/PauseGUI.h"
#include "options/OptionsScreen.h"
#include "tests/building/BuildingWorld.h"

namespace {

glm::vec2 CentreOf(const std::string& text) {
    for (const auto& c : engine::GUI::drawList().commands())
        if (c.kind == engine::GUIDrawCommand::Kind::Text && c.text == text) return c.rect.center();
    return glm::vec2(-1);
}

TEST(PauseOptions, ThePauseScreenOpensTheOptionsAndComesBackAfterThem) {
    BuildingWorld w;
    w.AddGame({0, 0.4f, 0});
    w.Step();
    w.Key(engine::Key::Escape);
    w.Step(2);
    const glm::vec2 options = CentreOf("Options");
    ASSERT_GE(options.x, 0);
    w.Click(0, options);
    w.Step();
    EXPECT_TRUE(OptionsScreen::IsOpen());
    EXPECT_LT(CentreOf("Resume").x, 0);  // the pause screen's buttons are covered, not live
    EXPECT_GE(CentreOf("Reset to defaults").x, 0);
    EXPECT_LE(w.engine.time().timeScale, 0.1f);  // still paused behind the options

    w.Click(0, CentreOf("Back"));
    w.Step();
    EXPECT_FALSE(OptionsScreen::IsOpen());
    EXPECT_GE(CentreOf("Resume").x, 0);
}

TEST(PauseOptions, EscapeInTheOptionsOverThePauseClosesThemAndResumesInOnePress) {
    BuildingWorld w;
    w.AddGame({0, 0.4f, 0});
    w.Step();
    w.Key(engine::Key::Escape);
    w.Step(2);
    w.Click(0, CentreOf("Options"));
    w.Step();
    ASSERT_TRUE(OptionsScreen::IsOpen());
    w.Key(engine::Key::Escape);
    w.Step();
    EXPECT_FALSE(OptionsScreen::IsOpen());
    EXPECT_FLOAT_EQ(w.engine.time().timeScale, 1.0f);
    EXPECT_FALSE(w.engine.input().cursorVisible);
    w.Step(2);  // and it stays so: the press was not also taken as a pause
    EXPECT_FLOAT_EQ(w.engine.time().timeScale, 1.0f);
    EXPECT_LT(CentreOf("Resume").x, 0);
    EXPECT_GE(CentreOf("+").x, 0);  // the cross-hair is back
}

TEST(PauseOptions, TheOptionsTakeEscapeAlsoWhenTheyUpdateBeforeThePauseManager) {
    BuildingWorld w;
    OptionsScreen* screen =
        OptionsScreen::Open(w.engine.scene());  // its object comes first in the scene
    w.AddGame({0, 0.4f, 0});
    w.Step();
    w.gui->SendMessage("OnPause");
    PauseGUI* pause = w.gui->GetComponent<PauseGUI>();
    screen->afterEscape = [pause] { pause->Resume(); };
    w.Key(engine::Key::Escape);
    w.Step(2);
    EXPECT_FALSE(OptionsScreen::IsOpen());
    EXPECT_FLOAT_EQ(w.engine.time().timeScale, 1.0f);  // not paused again by the same press
}

}  // namespace
