#include "building/GameGUI.h"

#include "platform/gui/GUI.h"
#include "platform/core/Screen.h"

void GameGUI::OnGUI() {
    const glm::vec2 size = engine::GUI::currentSkin().label.CalcSize("+");
    const float cx = static_cast<float>(engine::Screen::width()) * 0.5f;
    const float cy = static_cast<float>(engine::Screen::height()) * 0.5f;
    engine::GUI::Label(engine::Rect(cx - size.x * 0.5f, cy - size.y * 0.5f, size.x, size.y), "+");
}

void GameGUI::OnMessage(std::string_view name) {
    if (name == "OnPause") OnPause();
    if (name == "OnResume") OnResume();
}
