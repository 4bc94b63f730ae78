#include "flow/MenuGL.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "flow/DeploymentSettings.h"
#include "flow/WorldResume.h"
#include "options/OptionsScreen.h"
#include "options/UiScaleFit.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/gui/UiLayout.h"
#include "platform/runtime/Engine.h"
#include "scenes/SceneNames.h"

namespace {

// The name and the buttons (four, or five with Continue) at a screen size and UI scale.
struct MenuLayout {
    engine::GUIStyle titleStyle, buttonStyle;
    engine::Rect title;
    engine::Rect buttons[5];
    int count = 4;

    // Inside the screen, the buttons under the name.
    bool Fits(float w, float h) const {
        const float margin = std::min(w, h) * 0.02f;
        return buttons[count - 1].yMax() <= h - margin && buttons[0].x >= margin &&
               title.yMax() <= buttons[0].y && title.x >= 0;
    }
};

MenuLayout LayOut(float w, float h, float scale, int count) {
    using engine::GUI;
    using engine::Rect;
    MenuLayout l;
    l.count = count;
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
    // The buttons under the name; on a phone held sideways they still fit above the bottom,
    // five closer together and starting higher.
    const float step = bh * (count > 4 ? 1.12f : 1.25f);
    const float margin = std::min(w, h) * 0.02f;
    const float column = step * static_cast<float>(count - 1) + bh;
    const float top = count > 4 ? std::min(h * 0.36f, h - margin - column) : h * 0.42f;
    for (int i = 0; i < count; ++i)
        l.buttons[i] = Rect(bx, top + step * static_cast<float>(i), bw, bh);
    if (count > 4) {
        // The name keeps clear of the first button.
        const float room = l.buttons[0].y - h * 0.03f;
        if (l.title.yMax() > room) l.title.y = std::max(0.0f, room - l.title.height);
    }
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
    const float widest = l.buttonStyle.CalcSize("Continue").x;
    const float pad = 2 * l.buttonStyle.padding;
    if (widest > bw) l.buttonStyle.fontSize *= (bw - pad - 1.0f) / (widest - pad);
    const float top = l.title.yMax() + margin;
    for (int i = 0; i < l.count; ++i)
        l.buttons[i] = Rect(w * 0.5f - bw - gap * 0.5f + static_cast<float>(i % 2) * (bw + gap),
                            top + static_cast<float>(i / 2) * (bh + gap), bw, bh);
    return l;
}

// `text` broken into lines no wider than `width`, at spaces.
std::vector<std::string> WrapLines(const engine::GUIStyle& style, const std::string& text,
                                   float width) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        const size_t space = text.find(' ', at);
        const std::string word = text.substr(at, space == std::string::npos ? space : space - at);
        at = space == std::string::npos ? text.size() : space + 1;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && style.CalcSize(longer).x > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Lines of text centred one under the other from the top of `area`.
void Lines(const engine::Rect& area, const std::vector<std::string>& lines,
           const engine::GUIStyle& style) {
    float y = area.y;
    for (const std::string& line : lines) {
        const float lh = style.CalcSize(line).y;
        engine::GUI::Label(engine::Rect(area.x, y, area.width, lh), line, style);
        y += lh;
    }
}

float LinesHeight(const engine::GUIStyle& style, const std::vector<std::string>& lines) {
    float h = 0.0f;
    for (const std::string& line : lines) h += style.CalcSize(line).y;
    return h;
}

// The question over the menu: its text and the two answers, side by side.
struct QuestionLayout {
    engine::GUIStyle textStyle, buttonStyle;
    engine::Rect box, text, yes, no;
    std::vector<std::string> lines;
};

QuestionLayout LayOutQuestion(float w, float h, const engine::GUIStyle& button) {
    using engine::Rect;
    QuestionLayout q;
    q.buttonStyle = button;
    q.textStyle = engine::GUI::currentSkin().label;
    q.textStyle.fontSize = button.fontSize;
    q.textStyle.alignment = engine::TextAnchor::MiddleCenter;
    // Wide enough for either answer at the style's size; side by side where two fit, else one
    // above the other.
    const float words = std::max(button.CalcSize("New world").x, button.CalcSize("Cancel").x);
    const float bh = std::max({44.0f, h * 0.08f, button.CalcSize("New world").y + 12.0f});
    const float room = w * 0.92f - 32.0f;
    float bw = std::min(room, std::max(std::clamp(w * 0.3f, 120.0f, 260.0f), words + 24.0f));
    const bool sideBySide = bw * 2.0f + 16.0f <= room;
    const float boxW =
        std::min(w * 0.92f, std::max((sideBySide ? bw * 2.0f : bw) + 60.0f, w * 0.5f));
    q.lines = WrapLines(q.textStyle, MenuGL::kReplaceQuestion, boxW - 32.0f);
    const float textH = std::max(LinesHeight(q.textStyle, q.lines), bh);
    const float answersH = sideBySide ? bh : bh * 2.0f + 12.0f;
    const float boxH = std::min(h, 16.0f + textH + 16.0f + answersH + 16.0f);
    q.box = Rect((w - boxW) * 0.5f, (h - boxH) * 0.5f, boxW, boxH);
    q.text = Rect(q.box.x + 16.0f, q.box.y + 16.0f, boxW - 32.0f, textH);
    const float rowY = q.text.yMax() + 16.0f;
    if (sideBySide) {
        const float gap = std::min(24.0f, (boxW - 2.0f * bw) / 3.0f);
        const float rowX = q.box.x + (boxW - (2.0f * bw + gap)) * 0.5f;
        q.yes = Rect(rowX, rowY, bw, bh);
        q.no = Rect(rowX + bw + gap, rowY, bw, bh);
    } else {
        const float x = q.box.x + (boxW - bw) * 0.5f;
        q.yes = Rect(x, rowY, bw, bh);
        q.no = Rect(x, rowY + bh + 12.0f, bw, bh);
    }
    return q;
}

}  // namespace

void MenuGL::Start() {
    // The menu is used with the pointer, wherever the previous scene left it.
    engine().input().cursorVisible = true;
    engine().input().cursorLock = engine::Input::CursorLock::None;
    engine().SetTimeScale(1.0f);
    if (resume) resume->Refresh();
}

bool MenuGL::OffersContinue() {
    return resume && resume->CanContinue() && engine().settings().GetInt(kFirstTimeKey, 0) != 0;
}

void MenuGL::ContinueGame() {
    if (!OffersContinue()) return;
    resume->RequestContinue();
    engine().LoadScene(SceneNames::Game);
}

void MenuGL::PlayPressed() {
    if (OffersContinue()) {
        asking_ = true;
        return;
    }
    StartGame();
}

void MenuGL::ConfirmNewWorld() {
    asking_ = false;
    StartGame();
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
    DeploymentSettings::OpenStorePage(engine(), Bundle_Id);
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

    // A view of the sea: sky, a sun, the water below the horizon and an island far out. It is
    // the backdrop of the whole screen, one piece for the layout.
    {
        const engine::UiLayout::Group backdrop("Sea view", engine::UiPiece::Kind::Panel);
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
                      horizon + (h - horizon) * (0.2f + 0.12f * static_cast<float>(i % 3)),
                      w * 0.06f, std::max(2.0f, h * 0.006f)),
                 {0.55f, 0.75f, 0.95f, 1.0f});
        const float block = std::max(6.0f, h * 0.025f);
        fill(Rect(w * 0.12f, horizon - block, block * 6, block), {0.86f, 0.78f, 0.50f, 1.0f});
        fill(Rect(w * 0.12f + block, horizon - block * 2, block * 4, block),
             {0.30f, 0.66f, 0.25f, 1.0f});
    }

    const bool offersContinue = OffersContinue();
    const int count = (offersContinue ? 5 : 4) - (engine().canQuit ? 0 : 1);
    MenuLayout l = LayOut(
        w, h, UiScaleFit::For([&](float s) { return LayOut(w, h, s, count).Fits(w, h); }), count);
    if (!l.Fits(w, h)) l = Compact(l, w, h);
    GUI::Label(l.title, "Blockisle", l.titleStyle);
    const std::string notice = resume ? resume->Notice() : std::string();
    if (!notice.empty()) {
        engine::GUIStyle st = GUI::currentSkin().label;
        st.fontSize = std::max(14.0f, l.buttonStyle.fontSize * 0.8f);
        st.alignment = engine::TextAnchor::MiddleCenter;
        // In the sky above the name, where nothing else is.
        const float nw = std::min(w * 0.9f, 640.0f);
        Lines(Rect((w - nw) * 0.5f, std::min(w, h) * 0.02f, nw, l.title.y),
              WrapLines(st, notice, nw), st);
    }
    if (asking_) {
        // Only the question's answers take the pointer while it is up.
        const QuestionLayout q = LayOutQuestion(w, h, l.buttonStyle);
        engine::GUIStyle shade;
        shade.background = {0.05f, 0.12f, 0.2f, 0.92f};
        GUI::Box(q.box, {}, shade);
        const float textH = LinesHeight(q.textStyle, q.lines);
        Lines(Rect(q.text.x, q.text.y + (q.text.height - textH) * 0.5f, q.text.width, textH),
              q.lines, q.textStyle);
        if (GUI::Button(q.yes, "New world", q.buttonStyle)) ConfirmNewWorld();
        if (GUI::Button(q.no, "Cancel", q.buttonStyle)) CancelNewWorld();
        return;
    }
    int i = 0;
    if (offersContinue && GUI::Button(l.buttons[i++], "Continue", l.buttonStyle)) ContinueGame();
    if (GUI::Button(l.buttons[i++], "Play", l.buttonStyle)) PlayPressed();
    if (GUI::Button(l.buttons[i++], "Options", l.buttonStyle)) OptionsScreen::Open(scene());
    if (GUI::Button(l.buttons[i++], "Rate", l.buttonStyle)) Rate();
    // A browser tab cannot close itself: there the menu offers no Quit.
    if (engine().canQuit && GUI::Button(l.buttons[i++], "Quit", l.buttonStyle)) Quit();
}
