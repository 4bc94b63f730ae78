#include "platform/gui/LoadingScreen.h"

#include <algorithm>
#include <string>

#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"

namespace engine {

float LoadingScreen::fraction() const {
    if (!progress || total <= 0) return 0.0f;
    return std::clamp(float(progress()) / float(total), 0.0f, 1.0f);
}

void LoadingScreen::OnEnable() {
    Screen::uncappedFrameRate = Screen::worldHidden = true;
}
void LoadingScreen::OnDisable() {
    Screen::uncappedFrameRate = Screen::worldHidden = false;
}
void LoadingScreen::OnDestroy() {
    Screen::uncappedFrameRate = Screen::worldHidden = false;
}

void LoadingScreen::Update() {
    if (hideWhenDone && fraction() >= 1.0f) SetEnabled(false);
}

void LoadingScreen::OnGUI() {
    const float w = float(Screen::width()), h = float(Screen::height());
    GUIStyle back;
    back.background = {0.09f, 0.13f, 0.2f, 1.0f};
    GUI::Label(Rect(0, 0, w, h), "", back);

    GUIStyle name;
    name.fontSize = std::max(24.0f, h * 0.09f);
    name.alignment = TextAnchor::MiddleCenter;
    name.textColor = {1.0f, 0.95f, 0.8f, 1.0f};
    GUI::Label(Rect(0, h * 0.28f, w, name.fontSize * 1.4f), title, name);

    const float barW = std::min(w * 0.6f, 720.0f), barH = std::max(12.0f, h * 0.03f);
    const Rect bar(w * 0.5f - barW * 0.5f, h * 0.6f, barW, barH);
    GUIStyle frame;
    frame.background = {0.02f, 0.03f, 0.05f, 0.9f};
    frame.border = {0.85f, 0.85f, 0.85f, 1.0f};
    GUI::Box(bar, "", frame);
    GUIStyle fill;
    fill.background = {0.35f, 0.75f, 0.3f, 1.0f};
    const float f = fraction();
    if (f > 0)
        GUI::Label(Rect(bar.x + 2, bar.y + 2, (bar.width - 4) * f, bar.height - 4), "", fill);

    GUIStyle count;
    count.alignment = TextAnchor::MiddleCenter;
    count.fontSize = std::max(14.0f, barH * 0.9f);
    const int done = progress ? std::clamp(progress(), 0, total) : 0;
    GUI::Label(Rect(0, bar.yMax() + barH * 0.5f, w, count.fontSize * 1.5f),
               std::to_string(done) + " / " + std::to_string(total), count);
}

}  // namespace engine
