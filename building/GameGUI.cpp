#include "building/GameGUI.h"

#include "options/Options.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/gui/UiLayout.h"
#include "platform/gui/UiScale.h"

engine::GUIStyle GameGUI::Style() {
    // Sized in points so it stays visible on large screens, times the player's UI scale.
    engine::GUIStyle style = engine::GUI::currentSkin().label;
    style.fontSize = 22.0f * engine::UiScale::Points() * Options::UiScale();
    style.background = glm::vec4(0.0f);
    return style;
}

float GameGUI::Rim() {
    return 1.5f * engine::UiScale::Points() * Options::UiScale();
}

engine::Rect GameGUI::Area() {
    const glm::vec2 size = Style().CalcSize("+") + glm::vec2(2.0f * Rim());
    const float cx = static_cast<float>(engine::Screen::width()) * 0.5f;
    const float cy = static_cast<float>(engine::Screen::height()) * 0.5f;
    return engine::Rect(cx - size.x * 0.5f, cy - size.y * 0.5f, size.x, size.y);
}

void GameGUI::OnGUI() {
    // A white "+" inside a dark rim, so it shows on the sky, snow and sand as on grass and water.
    engine::GUIStyle style = Style();
    const float d = Rim();
    const engine::Rect all = Area();
    const engine::Rect r(all.x + d, all.y + d, all.width - 2.0f * d, all.height - 2.0f * d);
    const engine::UiLayout::Group crossHair("Cross-hair", engine::UiPiece::Kind::Image);
    style.textColor = glm::vec4(0.0f, 0.0f, 0.0f, 0.85f);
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
