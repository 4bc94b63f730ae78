#include "building/PauseGUI.h"

#include <algorithm>

#include "options/OptionsScreen.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"

void PauseGUI::OnGUI() {
    using engine::GUI;
    using engine::Rect;
    if (OptionsScreen::IsOpen()) return;  // it covers the pause screen and takes the pointer
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());

    engine::GUIStyle dim;
    dim.background = {0.0f, 0.0f, 0.0f, 0.55f};
    GUI::Box(Rect(0, 0, w, h), {}, dim);

    engine::GUIStyle title = GUI::currentSkin().label;
    title.fontSize = 48;
    title.alignment = engine::TextAnchor::MiddleCenter;
    const glm::vec2 titleSize = title.CalcSize("Paused");
    GUI::Label(
        Rect((w - titleSize.x) * 0.5f, h * 0.3f - titleSize.y * 0.5f, titleSize.x, titleSize.y),
        "Paused", title);

    const float bw = std::max(160.0f, w * 0.2f), bh = std::max(40.0f, h * 0.07f);
    const float bx = (w - bw) * 0.5f;
    if (GUI::Button(Rect(bx, h * 0.45f, bw, bh), "Resume")) Resume();
    if (GUI::Button(Rect(bx, h * 0.45f + bh * 1.4f, bw, bh), "Options")) {
        // Escape there leaves the options and the pause at once; "Back" comes back here.
        engine::Handle<PauseGUI> self = handle<PauseGUI>();
        OptionsScreen::Open()->afterEscape = [self] {
            if (PauseGUI* p = self.get()) p->Resume();
        };
    }
    if (GUI::Button(Rect(bx, h * 0.45f + bh * 2.8f, bw, bh), "Quit to menu")) Quit();
}

void PauseGUI::OnMessage(std::string_view name) {
    if (name == "OnPause") OnPause();
    if (name == "OnResume") OnResume();
}

void PauseGUI::Resume() {
    // The same path as Escape, so the manager and the crosshair hear it too.
    gameObject().SendMessage("OnResume");
}

void PauseGUI::Quit() {
    engine::Engine& e = engine();
    // The menu must not inherit the pause's slowed clock or the game's captured pointer.
    e.SetTimeScale(1.0f);
    e.input().cursorVisible = true;
    e.input().cursorLock = engine::Input::CursorLock::None;
    if (e.HasScene(kMenuScene))
        e.LoadScene(kMenuScene);
    else
        e.quitRequested = true;
}
