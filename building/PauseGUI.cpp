#include "building/PauseGUI.h"

#include <algorithm>

#include "options/OptionsScreen.h"
#include "options/UiScaleFit.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

// The title and the three buttons at a screen size and UI scale.
struct PauseLayout {
    engine::GUIStyle titleStyle, buttonStyle;
    engine::Rect title;
    engine::Rect buttons[3];

    // On screen, the buttons under the title and off the HUD's own buttons.
    bool Fits(float w, float h, const engine::Input& input) const {
        const float margin = std::min(w, h) * 0.02f;
        for (const engine::Rect& b : buttons) {
            const engine::Rect around(b.x - margin, b.y - margin, b.width + 2 * margin,
                                      b.height + 2 * margin);
            if (input.OverlapsGui(around)) return false;
            // Nor on the touch controls that still take taps (pause and picker).
            for (const engine::Rect& c : input.SourceAreas())
                if (around.x < c.xMax() && c.x < around.xMax() && around.y < c.yMax() &&
                    c.y < around.yMax())
                    return false;
        }
        return buttons[2].yMax() <= h - margin && buttons[0].x >= margin && title.x >= margin &&
               title.yMax() <= buttons[0].y;
    }
};

PauseLayout LayOut(float w, float h, float scale) {
    using engine::Rect;
    PauseLayout l;
    l.titleStyle = engine::GUI::currentSkin().label;
    l.titleStyle.fontSize = 48 * scale;
    l.titleStyle.alignment = engine::TextAnchor::MiddleCenter;
    const glm::vec2 size = l.titleStyle.CalcSize("Paused");
    l.title = Rect((w - size.x) * 0.5f, h * 0.3f - size.y * 0.5f, size.x, size.y);

    l.buttonStyle = engine::GUI::currentSkin().button;
    l.buttonStyle.fontSize = UiScaleFit::Font(l.buttonStyle.fontSize, scale);
    // Never below a fingertip's height, whatever the scale.
    const float bw = std::max(160.0f, w * 0.2f) * scale;
    const float bh = std::max(44.0f, std::max(40.0f, h * 0.07f) * scale);
    const float bx = (w - bw) * 0.5f;
    const float below[3] = {0.0f, 1.4f, 2.8f};  // button heights under the first's top
    for (int i = 0; i < 3; ++i) l.buttons[i] = Rect(bx, h * 0.45f + bh * below[i], bw, bh);
    return l;
}

// A screen too low for the column of buttons: the title at the top and the buttons side by
// side under it, their text shrunk to fit if it must.
PauseLayout Compact(PauseLayout l, float w, float h) {
    using engine::Rect;
    const float margin = std::min(w, h) * 0.02f, gap = 2 * margin;
    l.titleStyle.fontSize = std::min(l.titleStyle.fontSize, h * 0.16f);
    const glm::vec2 size = l.titleStyle.CalcSize("Paused");
    l.title = Rect((w - size.x) * 0.5f, margin, size.x, size.y);
    const float bh = l.buttons[0].height;
    const float bw = std::min(l.buttons[0].width, (w - 2 * margin - 2 * gap) / 3.0f);
    const float widest = l.buttonStyle.CalcSize("Quit to menu").x;
    const float pad = 2 * l.buttonStyle.padding;
    if (widest > bw) l.buttonStyle.fontSize *= (bw - pad - 1.0f) / (widest - pad);
    const float top = std::max(l.title.yMax() + margin, (h - bh) * 0.5f);
    for (int i = 0; i < 3; ++i)
        l.buttons[i] =
            Rect(w * 0.5f - bw * 1.5f - gap + static_cast<float>(i) * (bw + gap), top, bw, bh);
    return l;
}

}  // namespace

void PauseGUI::OnGUI() {
    using engine::GUI;
    using engine::Rect;
    if (OptionsScreen::IsOpen()) return;  // it covers the pause screen and takes the pointer
    const GUI::Layer above(GUI::Layer::kScreens);  // over the HUD
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());

    engine::GUIStyle dim;
    dim.background = {0.0f, 0.0f, 0.0f, 0.55f};
    GUI::Box(Rect(0, 0, w, h), {}, dim);

    const engine::Input& input = engine().input();
    PauseLayout l =
        LayOut(w, h, UiScaleFit::For([&](float s) { return LayOut(w, h, s).Fits(w, h, input); }));
    if (!l.Fits(w, h, input)) {
        const PauseLayout compact = Compact(l, w, h);
        if (compact.Fits(w, h, input)) l = compact;
    }
    GUI::Label(l.title, "Paused", l.titleStyle);
    if (GUI::Button(l.buttons[0], "Resume", l.buttonStyle)) Resume();
    if (GUI::Button(l.buttons[1], "Options", l.buttonStyle)) {
        // Escape there leaves the options and the pause at once; "Back" comes back here.
        engine::Handle<PauseGUI> self = handle<PauseGUI>();
        OptionsScreen::Open(scene())->afterEscape = [self] {
            if (PauseGUI* p = self.get()) p->Resume();
        };
    }
    if (GUI::Button(l.buttons[2], "Quit to menu", l.buttonStyle)) Quit();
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
