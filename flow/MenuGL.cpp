#include "flow/MenuGL.h"

#include <algorithm>

#include "options/OptionsScreen.h"
#include "platform/runtime/Engine.h"
#include "platform/gui/GUI.h"
#include "platform/core/Screen.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/runtime/Engine.h"
#include "scenes/SceneNames.h"

void MenuGL::Start() {
    // The menu is used with the pointer, wherever the previous scene left it.
    engine().input().cursorVisible = true;
    engine().input().cursorLock = engine::Input::CursorLock::None;
    engine().SetTimeScale(1.0f);
}

void MenuGL::StartGame() {
    engine::Engine& e = engine();
    if (e.settings().GetInt(kFirstTimeKey, 0) != 0) {
        e.LoadScene(SceneNames::Game);
        return;
    }
    // The training is offered once it exists; until then the key stays unwritten so the first
    // start that has a training still goes through it.
    if (!e.HasScene(SceneNames::Train)) {
        e.LoadScene(SceneNames::Game);
        return;
    }
    e.settings().SetInt(kFirstTimeKey, 1);
    e.LoadScene(SceneNames::Train);
}

void MenuGL::Quit() {
    engine().quitRequested = true;
}

void MenuGL::OnGUI() {
    using engine::GUI;
    using engine::Rect;
    if (OptionsScreen::IsOpen()) return;  // it covers the menu and takes the pointer
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());

    engine::GUIStyle sky;
    sky.background = {0.36f, 0.58f, 0.86f, 1.0f};
    GUI::Box(Rect(0, 0, w, h), {}, sky);

    engine::GUIStyle title = GUI::currentSkin().label;
    // Follows the height, but fits the width of a screen held upright.
    title.fontSize = std::max(24.0f, std::min(h * 0.11f, w * 0.16f));
    title.alignment = engine::TextAnchor::MiddleCenter;
    const glm::vec2 size = title.CalcSize("Blockisle");
    GUI::Label(Rect((w - size.x) * 0.5f, h * 0.25f - size.y * 0.5f, size.x, size.y), "Blockisle",
               title);

    const float bw = std::max(180.0f, w * 0.22f), bh = std::max(44.0f, h * 0.08f);
    const float bx = (w - bw) * 0.5f;
    if (GUI::Button(Rect(bx, h * 0.48f, bw, bh), "Play")) StartGame();
    if (GUI::Button(Rect(bx, h * 0.48f + bh * 1.4f, bw, bh), "Options")) OptionsScreen::Open();
    if (GUI::Button(Rect(bx, h * 0.48f + bh * 2.8f, bw, bh), "Quit")) Quit();
}
