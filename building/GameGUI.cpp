#include "building/GameGUI.h"

#include "options/Options.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/gui/UiLayout.h"
#include "platform/gui/UiScale.h"

void GameGUI::OnGUI() {
    // A white "+" inside a dark rim, so it shows on the sky, snow and sand as on grass and water,
    // sized in points so it stays visible on large screens, times the player's UI scale.
    const float pt = engine::UiScale::Points() * Options::UiScale();
    engine::GUIStyle style = engine::GUI::currentSkin().label;
    style.fontSize = 22.0f * pt;
    style.background = glm::vec4(0.0f);
    const glm::vec2 size = style.CalcSize("+");
    const float cx = static_cast<float>(engine::Screen::width()) * 0.5f;
    const float cy = static_cast<float>(engine::Screen::height()) * 0.5f;
    const engine::Rect r(cx - size.x * 0.5f, cy - size.y * 0.5f, size.x, size.y);
    const engine::UiLayout::Group crossHair("Cross-hair", engine::UiPiece::Kind::Image);
    style.textColor = glm::vec4(0.0f, 0.0f, 0.0f, 0.85f);
    const float d = 1.5f * pt;
    for (const glm::vec2 o :
         {glm::vec2(-d, 0), glm::vec2(d, 0), glm::vec2(0, -d), glm::vec2(0, d), glm::vec2(-d, -d),
          glm::vec2(d, d), glm::vec2(-d, d), glm::vec2(d, -d)})
        engine::GUI::Label(engine::Rect(r.x + o.x, r.y + o.y, r.width, r.height), "+", style);
    style.textColor = glm::vec4(1.0f);
    engine::GUI::Label(r, "+", style);
}

void GameGUI::OnMessage(std::string_view name) {
    if (name == "OnPause") OnPause();
    if (name == "OnResume") OnResume();
}
