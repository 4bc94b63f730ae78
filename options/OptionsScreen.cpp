#include "options/OptionsScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "options/UiScaleFit.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/runtime/Engine.h"

namespace {

OptionsScreen* g_open = nullptr;
long g_escapeFrame = -1;

constexpr float kFirstRepeat = 0.4f, kRepeat = 0.12f;

// -1, 0 or 1 for an axis pushed past half way.
int Direction(float axis) {
    return axis > 0.5f ? 1 : (axis < -0.5f ? -1 : 0);
}

// One step each time the direction changes, then repeats while it is held.
int Repeat(int direction, int& held, float& timer, float dt) {
    if (direction == 0) {
        held = 0;
        return 0;
    }
    if (direction != held) {
        held = direction;
        timer = kFirstRepeat;
        return direction;
    }
    timer -= dt;
    if (timer > 0.0f) return 0;
    timer = kRepeat;
    return direction;
}

}  // namespace

OptionsScreen* OptionsScreen::Open(engine::Scene& scene) {
    if (g_open) return g_open;
    engine::GameObject* object = scene.Create("Options screen");
    g_open = object->AddComponent<OptionsScreen>();
    return g_open;
}

void OptionsScreen::ResetState() {
    g_open = nullptr;
    g_escapeFrame = -1;
}

bool OptionsScreen::IsOpen() {
    return g_open != nullptr;
}

bool OptionsScreen::TookEscape(long frame) {
    return IsOpen() || g_escapeFrame == frame;
}

void OptionsScreen::Close() {
    if (g_open == this) g_open = nullptr;
    engine().scene().Destroy(&gameObject());
}

void OptionsScreen::OnDestroy() {
    if (g_open == this) g_open = nullptr;
}

float OptionsScreen::Layout::buttonSize() const {
    // Never below 44 pixels: a fingertip must hit it.
    return std::max(44.0f, std::min(rowHeight * 0.86f, list.width * 0.12f));
}

float OptionsScreen::Layout::valueWidth() const {
    return std::min(list.width * 0.28f, buttonSize() * 3.6f);
}

engine::Rect OptionsScreen::Layout::Row(int i) const {
    return engine::Rect(0, rowHeight * static_cast<float>(i), list.width, rowHeight);
}

engine::Rect OptionsScreen::Layout::Lower(int i) const {
    const engine::Rect r = Row(i);
    const float b = buttonSize(), pad = (rowHeight - b) * 0.5f;
    return engine::Rect(r.xMax() - pad - b - valueWidth() - b, r.y + pad, b, b);
}

engine::Rect OptionsScreen::Layout::Raise(int i) const {
    const engine::Rect r = Row(i);
    const float b = buttonSize(), pad = (rowHeight - b) * 0.5f;
    return engine::Rect(r.xMax() - pad - b, r.y + pad, b, b);
}

OptionsScreen::Layout OptionsScreen::LayoutFor(float w, float h, float ui,
                                               const std::vector<engine::Rect>& keepClear) {
    Layout l;
    // Touch targets stay at least 44 pixels high whatever the scale.
    l.rowHeight = std::max(44.0f, 48.0f * ui);
    const float margin = std::min(w, h) * 0.04f;
    const float pw = std::min(w - 2 * margin, 760.0f * ui);
    // Below what must stay clear at the top of the screen (the touch controls' pause and picker
    // buttons, which still take taps), where the panel would reach it.
    float top = margin;
    for (const engine::Rect& c : keepClear)
        if (c.y < h * 0.5f && c.x < (w + pw) * 0.5f && c.xMax() > (w - pw) * 0.5f)
            top = std::max(top, c.yMax() + margin * 0.5f);
    // Narrow screens shrink the text so the longest label still fits beside its buttons.
    l.fontSize = std::max(std::min(19.0f * ui, pw / 26.0f), 10.0f);
    l.panel = engine::Rect((w - pw) * 0.5f, top, pw, h - margin - top);
    const float title = l.fontSize * 2.2f;
    const float buttons = l.rowHeight + margin;
    const float inner = margin * 0.5f;
    l.list = engine::Rect(l.panel.x + inner, l.panel.y + title, pw - 2 * inner,
                          std::min(l.panel.height - title - buttons, l.listHeight()));
    const float by = l.list.yMax() + margin * 0.5f;
    const float bw = (pw - 3 * inner) * 0.5f;
    l.reset = engine::Rect(l.panel.x + inner, by, bw, l.rowHeight);
    l.back = engine::Rect(l.reset.xMax() + inner, by, bw, l.rowHeight);
    l.panel.height = l.back.yMax() + inner - l.panel.y;
    // The longest label still fits beside its row's buttons, which never shrink below a fingertip.
    float longest = 0.0f;
    for (int i = 0; i < Options::kKeyCount; ++i)
        longest = std::max(
            longest,
            engine::GUIStyle::MeasureText(Options::Describe(Options::Key(i)).label, 1.0f).x);
    if (longest > 0.0f) l.fontSize = std::min(l.fontSize, (l.Lower(0).x - 12.0f) / longest);
    return l;
}

std::string OptionsScreen::ValueText(Options::Key key, double v) {
    const Options::Descriptor& d = Options::Describe(key);
    char text[48];
    switch (key) {
        case Options::kViewDistance:
            // Said by what the player sees: the designed world builds only around the player,
            // a radius keeps that many 16-block columns built all round.
            if (v <= 0) return kNearViewText;
            std::snprintf(text, sizeof text, "%d blocks", static_cast<int>(v) * 16);
            return text;
        case Options::kVolumeMaster:
        case Options::kVolumeAmbient:
        case Options::kVolumeEffects:
        case Options::kRenderScale:
            std::snprintf(text, sizeof text, "%d %%", static_cast<int>(std::lround(v * 100)));
            return text;
        case Options::kFastLeaves:
            return v != 0 ? "fast" : "detailed";
        case Options::kFov:
            std::snprintf(text, sizeof text, "%d deg", static_cast<int>(std::lround(v)));
            return text;
        case Options::kTouchSize:
        case Options::kTouchOpacity:
        case Options::kUiScale:
            std::snprintf(text, sizeof text, "x%.1f", v);
            return text;
        default:
            break;
    }
    if (d.kind == Options::Kind::Bool) return v != 0 ? "On" : "Off";
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

void OptionsScreen::Step(Options::Key key, int direction) {
    Options& o = Options::Current();
    const Options::Descriptor& d = Options::Describe(key);
    if (d.kind == Options::Kind::Bool) {
        o.Set(key, o.Get(key) != 0 ? 0 : 1);
        return;
    }
    // Steps land on the grid of the step size, so 5.3 goes to 5.5, not 5.8.
    const double steps = std::round(o.Get(key) / d.step) + direction;
    o.Set(key, steps * d.step);
}

void OptionsScreen::Activate(int entry) {
    if (entry == kResetFocus)
        Options::Current().ResetAndSave();
    else if (entry == kBackFocus)
        Close();
    else if (Options::Describe(Options::Key(entry)).kind == Options::Kind::Bool)
        Step(Options::Key(entry), 1);
}

void OptionsScreen::Update() {
    const engine::Input& in = engine().input();
    const float dt = engine().time().unscaledDeltaTime;
    if (in.GetKeyDown(engine::Key::Escape)) {
        g_escapeFrame = engine().frameCount();
        const std::function<void()> then = std::move(afterEscape);
        Close();
        if (then) then();
        return;
    }
    int vertical = Direction(in.GetAxis("Vertical"));
    int horizontal = Direction(in.GetAxis("Horizontal"));
    int moveBy = -Repeat(vertical, heldVertical_, repeatVertical_, dt);  // up is the previous row
    int change = Repeat(horizontal, heldHorizontal_, repeatHorizontal_, dt);
    // The controller's pad gives arrow presses without an axis.
    if (vertical == 0) {
        if (in.GetKeyDown(engine::Key::UpArrow)) moveBy = -1;
        if (in.GetKeyDown(engine::Key::DownArrow)) moveBy = 1;
    }
    if (horizontal == 0) {
        if (in.GetKeyDown(engine::Key::LeftArrow)) change = -1;
        if (in.GetKeyDown(engine::Key::RightArrow)) change = 1;
    }
    const int entries = kBackFocus + 1;
    if (moveBy != 0) {
        focus = (focus + moveBy + entries) % entries;
        followFocus_ = true;
    }
    if (change != 0) {
        if (focus < Options::kKeyCount)
            Step(Options::Key(focus), change);
        else
            focus = change < 0 ? kResetFocus : kBackFocus;
    }
    const bool jump = in.GetButton("Jump");
    if ((jump && !jumpWasHeld_) || in.GetKeyDown(engine::Key::Return)) Activate(focus);
    jumpWasHeld_ = jump;
}

void OptionsScreen::KeepFocusInView(const Layout& l) {
    if (focus >= Options::kKeyCount) return;
    const engine::Rect r = l.Row(focus);
    if (r.y < scroll_.y) scroll_.y = r.y;
    if (r.yMax() > scroll_.y + l.list.height) scroll_.y = r.yMax() - l.list.height;
}

void OptionsScreen::DrawScrollCue(const Layout& l) const {
    // A list longer than its view shows a bar in the margin beside it: the track for the whole
    // list, the bright thumb for the rows in view, so a player sees there is more to scroll to.
    const float whole = l.listHeight();
    if (whole <= l.list.height + 0.5f) return;
    const float margin = l.list.x - l.panel.x;
    const float width = std::max(4.0f, margin * 0.6f);
    const float x = l.list.xMax() + (margin - width) * 0.5f;
    engine::GUIStyle track;
    track.background = {1.0f, 1.0f, 1.0f, 0.15f};
    engine::GUI::Box(engine::Rect(x, l.list.y, width, l.list.height), {}, track);
    const float thumbHeight = std::max(l.list.height * l.list.height / whole, width * 3.0f);
    const float along = std::clamp(scroll_.y / (whole - l.list.height), 0.0f, 1.0f);
    engine::GUIStyle thumb;
    thumb.background = {1.0f, 0.85f, 0.3f, 0.9f};
    engine::GUI::Box(
        engine::Rect(x, l.list.y + along * (l.list.height - thumbHeight), width, thumbHeight), {},
        thumb);
}

void OptionsScreen::OnGUI() {
    using engine::GUI;
    using engine::Rect;
    if (g_open != this) return;
    const GUI::Layer above(GUI::Layer::kScreens);  // over the HUD
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const Options& o = Options::Current();
    const Layout l = LayoutFor(w, h, o.uiScale(), engine().input().SourceAreas());

    engine::GUIStyle dim;
    dim.background = {0.0f, 0.0f, 0.0f, 0.6f};
    GUI::Box(Rect(0, 0, w, h), {}, dim);
    engine::GUIStyle panel;
    panel.background = {0.12f, 0.16f, 0.22f, 0.94f};
    GUI::Box(l.panel, {}, panel);

    engine::GUIStyle title = GUI::currentSkin().label;
    title.fontSize = l.fontSize * 1.4f;
    title.alignment = engine::TextAnchor::MiddleCenter;
    GUI::Label(Rect(l.panel.x, l.panel.y, l.panel.width, l.fontSize * 2.2f), "Options", title);

    engine::GUIStyle label = GUI::currentSkin().label;
    label.fontSize = l.fontSize;
    label.alignment = engine::TextAnchor::MiddleLeft;
    engine::GUIStyle value = label;
    value.alignment = engine::TextAnchor::MiddleCenter;
    engine::GUIStyle button = GUI::currentSkin().button;
    button.fontSize = l.fontSize;
    engine::GUIStyle focused;
    focused.background = {1.0f, 0.85f, 0.3f, 0.28f};

    if (followFocus_) KeepFocusInView(l);
    followFocus_ = false;
    scroll_ = GUI::BeginScrollView(l.list, scroll_, Rect(0, 0, l.list.width, l.listHeight()));
    for (int i = 0; i < Options::kKeyCount; ++i) {
        const auto key = Options::Key(i);
        const Options::Descriptor& d = Options::Describe(key);
        const Rect row = l.Row(i);
        if (i == focus) GUI::Box(row, {}, focused);
        const Rect raise = l.Raise(i), lower = l.Lower(i);
        const std::string text = ValueText(key, o.Get(key));
        GUI::Label(Rect(row.x + 8, row.y, lower.x - row.x - 8, row.height), d.label, label);
        if (d.kind == Options::Kind::Bool) {
            const Rect toggle(lower.x, raise.y, raise.xMax() - lower.x, raise.height);
            if (GUI::Button(toggle, text, button)) {
                focus = i;
                Step(key, 1);
            }
            continue;
        }
        // A value longer than the room between its buttons is drawn smaller rather than under them.
        const Rect cell(lower.xMax(), row.y, raise.x - lower.xMax(), row.height);
        engine::GUIStyle fitted = value;
        const float wide = value.CalcSize(text).x, room = cell.width - 4.0f;
        if (wide > room && wide > 0.0f)
            fitted.fontSize = std::max(value.fontSize * room / wide, UiScaleFit::kLeastFont);
        GUI::Label(cell, text, fitted);
        if (GUI::Button(lower, "<", button)) {
            focus = i;
            Step(key, -1);
        }
        if (GUI::Button(raise, ">", button)) {
            focus = i;
            Step(key, 1);
        }
    }
    GUI::EndScrollView();
    DrawScrollCue(l);

    if (focus == kResetFocus) GUI::Box(l.reset, {}, focused);
    if (focus == kBackFocus) GUI::Box(l.back, {}, focused);
    if (GUI::Button(l.reset, "Reset to defaults", button)) {
        focus = kResetFocus;
        Activate(kResetFocus);
    }
    if (GUI::Button(l.back, "Back", button)) Close();
}
