#include "flow/GameOverCanvas.h"

#include <algorithm>

#include "flow/DeploymentSettings.h"
#include "options/UiScaleFit.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/runtime/Engine.h"
#include "shared/SharedState.h"
#include "survival/InvOpenClose.h"
#include "survival/PlayerCOntr.h"

namespace {

constexpr const char* kRateButton = "Rate";

// The title and the buttons at a screen size and UI scale: the video, under it the new world and
// the menu side by side, then the store link.
struct GameOverLayout {
    engine::GUIStyle titleStyle, buttonStyle;
    engine::Rect title, video, newWorld, menu, rate;

    // On screen, with room for the texts, and off the HUD's own buttons (`offHud`).
    bool Fits(float w, float h, const engine::Input& input, bool offHud = true) const {
        const float margin = std::min(w, h) * 0.02f;
        for (const engine::Rect& b : {video, newWorld, menu, rate}) {
            const engine::Rect around(b.x - margin, b.y - margin, b.width + 2 * margin,
                                      b.height + 2 * margin);
            if (offHud && input.OverlapsGui(around)) return false;
            // Nor on the touch controls, which still take taps here.
            for (const engine::Rect& c : input.SourceAreas())
                if (around.x < c.xMax() && c.x < around.xMax() && around.y < c.yMax() &&
                    c.y < around.yMax())
                    return false;
        }
        const float titleWidth = titleStyle.CalcSize(GameOverCanvas::kTitle).x;
        auto roomFor = [&](const engine::Rect& r, const char* text) {
            return buttonStyle.CalcSize(text).x <= r.width;
        };
        return rate.yMax() <= h - margin && video.x >= margin && titleWidth <= w - 2 * margin &&
               roomFor(video, GameOverCanvas::kVideoButton) &&
               roomFor(newWorld, GameOverCanvas::kNewWorldButton) &&
               roomFor(menu, GameOverCanvas::kMenuButton);
    }
};

GameOverLayout LayOut(float w, float h, float scale) {
    using engine::GUI;
    using engine::Rect;
    GameOverLayout l;
    const float unit = std::min(w, h);
    l.titleStyle = GUI::currentSkin().label;
    l.titleStyle.fontSize = std::max(30.0f, unit * 0.12f) * scale;
    l.titleStyle.alignment = engine::TextAnchor::MiddleCenter;
    l.titleStyle.textColor = {1.0f, 0.85f, 0.8f, 1.0f};
    const float titleHeight = l.titleStyle.fontSize * 1.4f;
    l.title = Rect(0, h * 0.18f, w, titleHeight);

    l.buttonStyle = GUI::currentSkin().button;
    l.buttonStyle.fontSize = UiScaleFit::Font(l.buttonStyle.fontSize, scale);
    const float bw = std::min(w * 0.8f, std::max(260.0f, w * 0.3f)) * scale;
    // Never below a fingertip's height, whatever the scale.
    const float bh = std::max(44.0f, std::max(44.0f, unit * 0.1f) * scale);
    const float bx = (w - bw) * 0.5f;
    const float top = h * 0.18f + titleHeight + bh * 0.6f;
    const float gap = bh * 0.4f;
    const float half = (bw - gap) * 0.5f;
    l.video = Rect(bx, top, bw, bh);
    l.newWorld = Rect(bx, top + bh + gap, half, bh);
    l.menu = Rect(bx + half + gap, top + bh + gap, half, bh);
    l.rate = Rect(bx, top + 2 * (bh + gap), bw, bh);
    return l;
}

// A screen too low for the designed spacing: the title at the top and the buttons close under it,
// narrowed to keep clear of the controls in the corners where that helps.
GameOverLayout Compact(GameOverLayout l, float w, float h, const engine::Input& input) {
    using engine::Rect;
    const float margin = std::min(w, h) * 0.02f, gap = 2 * margin, bh = l.video.height;
    l.titleStyle.fontSize = std::min(l.titleStyle.fontSize, h * 0.14f);
    l.title = Rect(0, margin, w, l.titleStyle.fontSize * 1.2f);
    const float top = l.title.yMax() + margin, bottom = top + 3 * bh + 2 * gap;
    // Narrowed to pass between the controls beside the buttons' rows.
    float reach = margin;
    for (const engine::Rect& c : input.SourceAreas())
        if (c.y < bottom + margin && c.yMax() > top - margin)
            reach = std::max(reach, (c.center().x < w * 0.5f ? c.xMax() : w - c.x) + 2 * margin);
    const float bw = std::max(std::min(l.video.width, w - 2 * reach), 2 * bh + gap);
    const float half = (bw - gap) * 0.5f;
    // The widest text for its button: the video's across, the two beside each other in halves.
    float shrink = 1.0f;
    const float pad = 2 * l.buttonStyle.padding;
    const auto fit = [&](const char* text, float width) {
        const float need = l.buttonStyle.CalcSize(text).x;
        if (need > width) shrink = std::min(shrink, (width - pad - 1.0f) / (need - pad));
    };
    const float x = (w - bw) * 0.5f;
    // With the HUD's panel where the store link's row would be, the link joins the second row.
    const Rect rateRow(x - margin, top + 2 * (bh + gap) - margin, bw + 2 * margin, bh + 2 * margin);
    // Only where a third of the row still takes a fingertip; else the link keeps its own row,
    // over the panel, which takes no taps under this screen.
    const float third = (bw - 2 * gap) / 3.0f;
    const bool threeInRow = input.OverlapsGui(rateRow) && third >= bh;
    fit(GameOverCanvas::kVideoButton, bw);
    fit(GameOverCanvas::kNewWorldButton, threeInRow ? third : half);
    fit(GameOverCanvas::kMenuButton, threeInRow ? third : half);
    if (threeInRow) fit(kRateButton, third);
    l.buttonStyle.fontSize *= shrink;
    l.video = Rect(x, top, bw, bh);
    if (threeInRow) {
        l.newWorld = Rect(x, top + bh + gap, third, bh);
        l.menu = Rect(x + third + gap, top + bh + gap, third, bh);
        l.rate = Rect(x + 2 * (third + gap), top + bh + gap, third, bh);
        return l;
    }
    l.newWorld = Rect(x, top + bh + gap, half, bh);
    l.menu = Rect(x + half + gap, top + bh + gap, half, bh);
    l.rate = Rect(x, top + 2 * (bh + gap), bw, bh);
    return l;
}

}  // namespace

void GameOverCanvas::Start() {
    if (engine::GameObject* p = engine().scene().FindWithTag("Player")) player = p->handle();
    engine().ads().SetSkippableVideoReceiver(this);
}

void GameOverCanvas::OnEnable() {
    FreePointer();
}

void GameOverCanvas::Update() {
    FreePointer();
}

void GameOverCanvas::FreePointer() {
    engine::Input& in = engine().input();
    in.cursorVisible = true;
    in.cursorLock = engine::Input::CursorLock::None;
}

void GameOverCanvas::OnMessage(std::string_view name) {
    if (name == "OnResume") engine().ads().SetSkippableVideoReceiver(this);
}

void GameOverCanvas::OnDestroy() {
    // The provider must not call a screen that is gone (the scene was left).
    engine::Ads& ads = engine().ads();
    if (ads.receiver() == this) ads.SetSkippableVideoReceiver(nullptr);
}

void GameOverCanvas::Rate_Button() {
    DeploymentSettings::OpenStorePage(engine(), Bundle_Id);
}

void GameOverCanvas::Watch_Video_Button() {
    engine().ads().Show(engine::AdType::SkippableVideo);
    gameObject().SetActive(false);
}

void GameOverCanvas::New_World_Button() {
    Leave(SceneNames::Game);
}

void GameOverCanvas::Menu_Button() {
    Leave(SceneNames::Menu);
}

void GameOverCanvas::Leave(const char* scene) {
    engine::Engine& e = engine();
    // The next scene must not inherit the frozen clock.
    e.SetTimeScale(1.0f);
    FreePointer();
    if (e.HasScene(scene))
        e.LoadScene(scene);
    else
        e.quitRequested = true;
}

void GameOverCanvas::Revive() {
    // Every skippable video reports here, the scheduler's too: only a dead player comes back, so
    // a video watched while alive neither refills the vitals nor moves the player. The second
    // notice of one video finds the player alive and changes nothing.
    Vitals& vitals = SharedState::vitals;
    if (vitals.HP_PLAYER > 0.0f) return;
    vitals.HP_PLAYER = 100.0f;
    vitals.USTALOST_PLAYER = 100.0f;
    vitals.GOLOD_PLAYER = 100.0f;
    if (engine::GameObject* p = player.get())
        p->transform().SetPosition(PlayerCOntr::postavil_krovat
                                       ? InvOpenClose::position_player_sleep
                                       : PlayerCOntr::startovie_koord);
    engine().SetTimeScale(1.0f);
    engine::Input& in = engine().input();
    in.cursorVisible = false;
    in.cursorLock = engine::Input::CursorLock::Locked;
    // The vitals show the screen only while health is 0 or less; alive again, nothing else would
    // take it off the live game.
    gameObject().SetActive(false);
}

void GameOverCanvas::OnGUI() {
    using engine::GUI;
    using engine::Rect;
    const GUI::Layer above(GUI::Layer::kScreens);  // over the HUD
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());

    engine::GUIStyle shade;
    shade.background = {0.25f, 0.0f, 0.0f, 0.72f};
    GUI::Box(Rect(0, 0, w, h), {}, shade);

    const engine::Input& input = engine().input();
    GameOverLayout l =
        LayOut(w, h, UiScaleFit::For([&](float s) { return LayOut(w, h, s).Fits(w, h, input); }));
    if (!l.Fits(w, h, input)) {
        const GameOverLayout compact = Compact(l, w, h, input);
        // The HUD's buttons take no taps under this screen: where there is no room beside them
        // (a small screen, the survival panel closed up in the middle), the buttons go over them,
        // still clear of the touch controls.
        if (compact.Fits(w, h, input) || compact.Fits(w, h, input, false)) l = compact;
    }
    GUI::Label(l.title, kTitle, l.titleStyle);
    if (GUI::Button(l.video, kVideoButton, l.buttonStyle)) Watch_Video_Button();
    if (GUI::Button(l.newWorld, kNewWorldButton, l.buttonStyle)) New_World_Button();
    if (GUI::Button(l.menu, kMenuButton, l.buttonStyle)) Menu_Button();
    if (GUI::Button(l.rate, kRateButton, l.buttonStyle)) Rate_Button();
}
