#include <gtest/gtest.h>

#include <memory>

#include "options/OptionsScreen.h"
#include "platform/gui/GUI.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Engine.h"
#include "scenes/MenuScene.h"

namespace {

glm::vec2 CentreOf(const std::string& text) {
    for (const auto& c : engine::GUI::drawList().commands())
        if (c.kind == engine::GUIDrawCommand::Kind::Text && c.text == text) return c.rect.center();
    return glm::vec2(-1);
}

TEST(MenuOptions, TheMenuOpensTheOptionsOverItself) {
    engine::Engine e({.seed = 1, .settingsPath = "/dev/null"});
    auto script = std::make_shared<engine::ScriptedInput>();
    e.input().AddSource(script);
    RegisterMenuScene(e);
    e.RegisterScene("Game", [](engine::Scene&) {});
    e.LoadScene("Menu");
    e.Step(1 / 60.f);
    const glm::vec2 at = CentreOf("Options");
    ASSERT_GE(at.x, 0);
    for (const bool down : {true, false}) {
        engine::ScriptedInput::Event click;
        click.frame = e.frameCount();
        click.kind = engine::ScriptedInput::Event::Kind::Pointer;
        click.down = down;
        click.x = at.x;
        click.y = at.y;
        script->Add(click);
        e.Step(1 / 60.f);
    }
    e.Step(1 / 60.f);
    EXPECT_TRUE(OptionsScreen::IsOpen());
    EXPECT_LT(CentreOf("Play").x, 0);
    EXPECT_EQ(e.scene().name(), "Menu");
    OptionsScreen::Open(e.scene())->Close();
    e.Step(1 / 60.f);
    EXPECT_GE(CentreOf("Play").x, 0);

    // Escape there closes the options and nothing else: the menu stays, running.
    OptionsScreen::Open(e.scene());
    e.Step(1 / 60.f);
    engine::ScriptedInput::Event escape;
    escape.frame = e.frameCount();
    escape.kind = engine::ScriptedInput::Event::Kind::Key;
    escape.key = engine::Key::Escape;
    script->Add(escape);
    e.Step(1 / 60.f);
    e.Step(1 / 60.f);
    EXPECT_FALSE(OptionsScreen::IsOpen());
    EXPECT_EQ(e.scene().name(), "Menu");
    EXPECT_FLOAT_EQ(e.time().timeScale, 1.0f);
    EXPECT_GE(CentreOf("Play").x, 0);
}

}  // namespace
