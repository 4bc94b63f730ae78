#include <gtest/gtest.h>

#include "CharacterWorld.h"
#include "character/TouchControlsOverlay.h"
#include "platform/gui/GUI.h"
#include "platform/input/sdl/TouchControls.h"

namespace {

int Images() {
    int n = 0;
    for (const auto& c : engine::GUI::drawList().commands())
        n += c.kind == engine::GUIDrawCommand::Kind::Image ? 1 : 0;
    return n;
}

TEST(TouchControlsOverlay, DrawsTheEnginesTouchControlsWhileItsObjectIsActive) {
    CharacterWorld world;
    engine::GameObject* overlay = world.engine.scene().Create("TouchControls");
    overlay->AddComponent<TouchControlsOverlay>();
    world.Step();
    EXPECT_EQ(Images(), 0);  // no touch controls among the sources: nothing to draw

    auto controls = std::make_shared<engine::TouchControls>(1280, 720);
    controls->SetVisible(true);
    world.engine.input().AddSource(controls);
    world.Step();
    EXPECT_EQ(Images(), 13);  // six controls in their rims, the stick's knob
    overlay->SetActive(false);
    world.Step();
    EXPECT_EQ(Images(), 0);
}

}  // namespace
