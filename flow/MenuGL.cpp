#include "flow/MenuGL.h"

#include <algorithm>

#include "flow/DeploymentSettings.h"
#include "options/OptionsScreen.h"
#include "options/UiScaleFit.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/runtime/Engine.h"
#include "scenes/SceneNames.h"

namespace {

// The name and the four buttons at a screen size and UI scale.
struct MenuLayout {
    engine::GUIStyle titleStyle, buttonStyle;
    engine::Rect title;
    engine::Rect buttons[4];

    // Inside the screen, the buttons under the name.
    bool Fits(float w, float h) const {
        const float margin = std::min(w, h) * 0.02f;
        return buttons[3].yMax() <= h - margin && buttons[0].x >= margin &&
               title.yMax() <= buttons[0].y && title.x >= 0;
    }
};

MenuLayout LayOut(float w, float h, float scale) {
    using engine::GUI;
    using engine::Rect;
    MenuLayout l;
    engine::GUIStyle& title = l.titleStyle;
    title = GUI::currentSkin().label;
    // Follows the height, but fits the width of a screen held upright.
    title.fontSize = std::max(24.0f, std::min(h * 0.11f, w * 0.16f)) * scale;
    title.alignment = engine::TextAnchor::MiddleCenter;
    glm::vec2 size = title.CalcSize("Blockisle");
    if (size.x > w * 0.9f) {  // a narrow (portrait) screen: the name still fits
        title.fontSize *= w * 0.9f / size.x;
        size = title.CalcSize("Blockisle");
    }
    l.title = Rect((w - size.x) * 0.5f, h * 0.25f - size.y * 0.5f, size.x, size.y);

    l.buttonStyle = GUI::currentSkin().button;
    l.buttonStyle.fontSize = UiScaleFit::Font(l.buttonStyle.fontSize, scale);
    // Never below a fingertip's height, whatever the scale.
    const float bw = std::max(180.0f, w * 0.22f) * scale;
    const float bh = std::max(44.0f, std::max(44.0f, h * 0.08f) * scale);
    const float bx = (w - bw) * 0.5f;
    // Four buttons under the name; on a phone held sideways they still fit above the bottom.
    const float top = h * 0.42f, step = bh * 1.25f;
    for (int i = 0; i < 4; ++i) l.buttons[i] = Rect(bx, top + step * static_cast<float>(i), bw, bh);
    return l;
}

// A screen too low for the column of buttons (a small phone held sideways): the name at the top
// and the buttons two by two under it, their text shrunk to fit if it must.
MenuLayout Compact(MenuLayout l, float w, float h) {
    using engine::Rect;
    const float margin = std::min(w, h) * 0.02f, gap = 2 * margin;
    l.titleStyle.fontSize = std::min(l.titleStyle.fontSize, h * 0.16f);
    const glm::vec2 size = l.titleStyle.CalcSize("Blockisle");
    l.title = Rect((w - size.x) * 0.5f, margin, size.x, size.y);
    const float bh = l.buttons[0].height;
    const float bw = std::min(l.buttons[0].width, (w - 2 * margin - gap) * 0.5f);
    const float widest = l.buttonStyle.CalcSize("Options").x;
    const float pad = 2 * l.buttonStyle.padding;
    if (widest > bw) l.buttonStyle.fontSize *= (bw - pad - 1.0f) / (widest - pad);
    const float top = l.title.yMax() + margin;
    for (int i = 0; i < 4; ++i)
        l.buttons[i] = Rect(w * 0.5f - bw - gap * 0.5f + static_cast<float>(i % 2) * (bw + gap),
                            top + static_cast<float>(i / 2) * (bh + gap), bw, bh);
    return l;
}

}  // namespace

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

void MenuGL::Rate() {
    DeploymentSettings::OpenStorePage(Bundle_Id);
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

    // A view of the sea: sky, a sun, the water below the horizon and an island far out.
    auto fill = [](const Rect& r, glm::vec4 colour) {
        engine::GUIStyle st;
        st.background = colour;
        GUI::Box(r, {}, st);
    };
    const float horizon = h * 0.62f;
    fill(Rect(0, 0, w, horizon), {0.45f, 0.68f, 0.92f, 1.0f});
    fill(Rect(0, horizon * 0.55f, w, horizon * 0.45f), {0.62f, 0.80f, 0.96f, 1.0f});
    const float sun = std::min(w, h) * 0.12f;
    fill(Rect(w * 0.78f, h * 0.10f, sun, sun), {1.0f, 0.93f, 0.55f, 1.0f});
    fill(Rect(0, horizon, w, h - horizon), {0.12f, 0.38f, 0.66f, 1.0f});
    for (int i = 0; i < 6; ++i)  // light on the waves
        fill(Rect(w * (0.08f + 0.15f * static_cast<float>(i)),
                  horizon + (h - horizon) * (0.2f + 0.12f * static_cast<float>(i % 3)), w * 0.06f,
                  std::max(2.0f, h * 0.006f)),
             {0.55f, 0.75f, 0.95f, 1.0f});
    const float block = std::max(6.0f, h * 0.025f);
    fill(Rect(w * 0.12f, horizon - block, block * 6, block), {0.86f, 0.78f, 0.50f, 1.0f});
    fill(Rect(w * 0.12f + block, horizon - block * 2, block * 4, block),
         {0.30f, 0.66f, 0.25f, 1.0f});

    MenuLayout l =
        LayOut(w, h, UiScaleFit::For([&](float s) { return LayOut(w, h, s).Fits(w, h); }));
    if (!l.Fits(w, h)) l = Compact(l, w, h);
    GUI::Label(l.title, "Blockisle", l.titleStyle);
    if (GUI::Button(l.buttons[0], "Play", l.buttonStyle)) StartGame();
    if (GUI::Button(l.buttons[1], "Options", l.buttonStyle)) OptionsScreen::Open();
    if (GUI::Button(l.buttons[2], "Rate", l.buttonStyle)) Rate();
    if (GUI::Button(l.buttons[3], "Quit", l.buttonStyle)) Quit();
}
