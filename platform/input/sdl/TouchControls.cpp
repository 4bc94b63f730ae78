#include "platform/input/sdl/TouchControls.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/gui/UiLayout.h"
#include "platform/gui/UiScale.h"
#include "platform/render/Texture.h"

namespace engine {
namespace {
struct Place {
    // Centre as fractions of the shorter side, measured from the named screen edges.
    float fromSide, fromTopOrBottom, radius;
    bool right, bottom;
    const char* label;
};
// In the order of TouchControls::Control.
constexpr Place kPlaces[] = {
    {0.22f, 0.22f, 0.13f, false, true, ""},     // move stick
    {0.14f, 0.18f, 0.09f, true, true, "Jump"},  // jump
    {0.36f, 0.12f, 0.07f, true, true, "Use"},   // use / remove
    {0.14f, 0.40f, 0.07f, true, true, "Place"}, {0.10f, 0.12f, 0.06f, true, false, "Blocks"},
    {0.08f, 0.08f, 0.05f, false, false, "II"},  // pause
};
constexpr float kStickGrab = 1.8f;  // a touch this many stick radii from its centre takes the stick
constexpr float kKnobRadius = 0.45f;
}  // namespace

TouchControls::TouchControls() : followScreen(true) {
    SyncScreen();
}

TouchControls::TouchControls(float w, float h) {
    SetScreenSize(w, h);
}

void TouchControls::SyncScreen() {
    if (followScreen)
        SetScreenSize(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void TouchControls::SetScreenSize(float w, float h) {
    width_ = std::max(w, 1.0f);
    height_ = std::max(h, 1.0f);
}

void TouchControls::SetVisible(bool on) {
    visible_ = on;
    keyboardMouseSince_.reset();
}

glm::vec2 TouchControls::Centre(Control c) const {
    return CentreAt(c, EffectiveScale());
}

float TouchControls::Radius(Control c) const {
    return RadiusAt(c, EffectiveScale());
}

glm::vec2 TouchControls::CentreAt(Control c, float scale) const {
    const Place& p = kPlaces[static_cast<int>(c)];
    const float u = std::min(width_, height_);
    // A control grown to its least size keeps clear of the screen's edges.
    const float least = RadiusAt(c, scale) + 2.0f;
    const float side = std::max(p.fromSide * u, least);
    const float end = std::max(p.fromTopOrBottom * u, least);
    return {p.right ? width_ - side : side, p.bottom ? height_ - end : end};
}

float TouchControls::RadiusAt(Control c, float scale) const {
    const float points = UiScale::Points(width_, height_, followScreen ? Screen::dpiScale() : 1.0f);
    return std::max(kPlaces[static_cast<int>(c)].radius * std::min(width_, height_) * scale,
                    kMinTargetPoints * 0.5f * points);
}

float TouchControls::EffectiveScale() const {
    const float points = UiScale::Points(width_, height_, followScreen ? Screen::dpiScale() : 1.0f);
    if (cache_.width == width_ && cache_.height == height_ && cache_.wanted == sizeScale &&
        cache_.points == points)
        return cache_.scale;
    // Grown controls must not reach into each other (a finger would press the wrong one, and the
    // one drawn below could not be pressed where the other covers it): the wanted size comes down
    // until no two discs meet, but never below what the least size already gives.
    const auto meet = [&](float scale) {
        for (int i = 0; i <= static_cast<int>(Control::Pause); ++i)
            for (int j = i + 1; j <= static_cast<int>(Control::Pause); ++j) {
                const auto a = static_cast<Control>(i), b = static_cast<Control>(j);
                if (glm::length(CentreAt(a, scale) - CentreAt(b, scale)) <
                    RadiusAt(a, scale) + RadiusAt(b, scale))
                    return true;
            }
        return false;
    };
    float scale = sizeScale;
    while (scale > 0.05f && meet(scale)) scale *= 0.95f;
    cache_ = {width_, height_, sizeScale, points, scale};
    return scale;
}

bool TouchControls::Inert(Control c) const {
    // While a menu or window frees the cursor, fingers press the GUI instead (see GuiPointer).
    return facade && facade->cursorVisible && c != Control::Picker && c != Control::Pause;
}

std::vector<engine::Rect> TouchControls::ScreenAreas() const {
    std::vector<engine::Rect> out;
    if (!visible_) return out;
    for (const Widget& w : Widgets())
        if (!Inert(w.control))
            out.emplace_back(w.centre.x - w.radius, w.centre.y - w.radius, 2 * w.radius,
                             2 * w.radius);
    return out;
}

void TouchControls::Touch(int64_t id, std::optional<bool> down, glm::vec2 pixel) {
    SyncScreen();
    if (!down)
        FingerMove(static_cast<SDL_FingerID>(id), pixel);
    else if (*down)
        FingerDown(static_cast<SDL_FingerID>(id), pixel, 0);
    else
        FingerUp(static_cast<SDL_FingerID>(id));
}

bool TouchControls::Held(Control c) const {
    if (tapped_.count(c)) return true;
    for (const auto& [id, f] : fingers_)
        if (f.control == c) return true;
    return false;
}

std::vector<TouchControls::Widget> TouchControls::Widgets() const {
    std::vector<Widget> out;
    for (int i = 0; i <= static_cast<int>(Control::Pause); ++i) {
        const auto c = static_cast<Control>(i);
        out.push_back({c, Centre(c), Radius(c), Held(c), kPlaces[i].label});
    }
    return out;
}

TouchControls::Widget TouchControls::stickKnob() const {
    const float r = Radius(Control::MoveStick);
    const glm::vec2 v = stickValue();
    return {Control::MoveStick, Centre(Control::MoveStick) + glm::vec2(v.x, -v.y) * r,
            r * kKnobRadius, Held(Control::MoveStick), ""};
}

TouchControls::Rect TouchControls::lookArea() const {
    return {{width_ * 0.5f, 0.0f}, {width_, height_}};
}

std::optional<TouchControls::Control> TouchControls::ControlAt(glm::vec2 p) const {
    for (int i = static_cast<int>(Control::Jump); i <= static_cast<int>(Control::Pause); ++i) {
        const auto c = static_cast<Control>(i);
        if (glm::length(p - Centre(c)) <= Radius(c)) return c;
    }
    if (glm::length(p - Centre(Control::MoveStick)) <= Radius(Control::MoveStick) * kStickGrab)
        return Control::MoveStick;
    const Rect look = lookArea();
    if (p.x >= look.min.x && p.x <= look.max.x && p.y >= look.min.y && p.y <= look.max.y)
        return Control::LookArea;
    return std::nullopt;
}

glm::vec2 TouchControls::stickValue() const {
    for (const auto& [id, f] : fingers_) {
        if (f.control != Control::MoveStick) continue;
        glm::vec2 d = (f.position - Centre(Control::MoveStick)) / Radius(Control::MoveStick);
        d.y = -d.y;
        const float len = glm::length(d);
        return len > 1.0f ? d / len : d;
    }
    return glm::vec2(0.0f);
}

void TouchControls::FingerDown(SDL_FingerID id, glm::vec2 pixel, uint32_t /*timestamp*/) {
    visible_ = true;
    keyboardMouseSince_.reset();
    auto c = ControlAt(pixel);
    // The game's own on-screen buttons (the inventory panel) come before the controls.
    if (facade && facade->IsGuiAt(pixel)) c = Control::GuiPointer;
    // A menu or window is up: the game's controls give way to the GUI, except the two buttons
    // that open and close menus.
    if (facade && facade->cursorVisible && (!c || (*c != Control::Picker && *c != Control::Pause)))
        c = Control::GuiPointer;
    if (!c) return;
    if (*c == Control::GuiPointer) guiPointer_ = pixel;
    // One finger steers the stick; a second one landing near it is ignored.
    if (*c == Control::MoveStick)
        for (const auto& [other, f] : fingers_)
            if (f.control == Control::MoveStick) return;
    fingers_[id] = {*c, pixel};
    tapped_.insert(*c);
    if (*c == Control::Picker) keys_.push_back(Key::E);
    if (*c == Control::Pause) keys_.push_back(Key::Escape);
}

void TouchControls::FingerMove(SDL_FingerID id, glm::vec2 pixel) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    if (it->second.control == Control::LookArea) look_ += pixel - it->second.position;
    if (it->second.control == Control::GuiPointer) guiPointer_ = pixel;
    it->second.position = pixel;
}

void TouchControls::FingerUp(SDL_FingerID id) {
    fingers_.erase(id);
}

void TouchControls::NoteKeyboardMouse(uint32_t timestamp) {
    if (!visible_) return;
    if (!keyboardMouseSince_) {
        keyboardMouseSince_ = timestamp;
        return;
    }
    if (timestamp - *keyboardMouseSince_ >= kHideAfterMs) {
        visible_ = false;
        keyboardMouseSince_.reset();
    }
}

bool TouchControls::HandleEvent(const SDL_Event& e) {
    SyncScreen();
    const glm::vec2 screen(width_, height_);
    // Mouse positions are in window points, the layout in the GUI's pixels.
    const float points = followScreen ? Screen::dpiScale() : 1.0f;
    switch (e.type) {
        case SDL_FINGERDOWN:
            FingerDown(e.tfinger.fingerId, glm::vec2(e.tfinger.x, e.tfinger.y) * screen,
                       e.tfinger.timestamp);
            return true;
        case SDL_FINGERMOTION:
            FingerMove(e.tfinger.fingerId, glm::vec2(e.tfinger.x, e.tfinger.y) * screen);
            return true;
        case SDL_FINGERUP:
            FingerUp(e.tfinger.fingerId);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            if (mouseDrivesControls && e.button.button == SDL_BUTTON_LEFT) {
                const glm::vec2 p =
                    glm::vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)) *
                    points;
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    FingerDown(kMouseFinger, p, e.button.timestamp);
                else
                    FingerUp(kMouseFinger);
                return true;
            }
            if (!mouseDrivesControls) NoteKeyboardMouse(e.button.timestamp);
            return false;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            if (mouseDrivesControls) {
                if (!fingers_.count(kMouseFinger)) return false;
                FingerMove(kMouseFinger, glm::vec2(static_cast<float>(e.motion.x),
                                                   static_cast<float>(e.motion.y)) *
                                             points);
                return true;
            }
            NoteKeyboardMouse(e.motion.timestamp);
            return false;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) NoteKeyboardMouse(e.wheel.timestamp);
            return false;
        case SDL_KEYDOWN:
            NoteKeyboardMouse(e.key.timestamp);
            return false;
        default:
            return false;
    }
}

void TouchControls::Tune(const InputTuning& tuning) {
    lookSpeed = kDefaultLookSpeed * tuning.touchLook;
    sizeScale = tuning.touchSize;
    opacityScale = tuning.touchOpacity;
}

void TouchControls::Poll(long /*frame*/, InputFrame& into) {
    SyncScreen();
    const glm::vec2 stick = stickValue();
    into.axes["Horizontal"] += stick.x;
    into.axes["Vertical"] += stick.y;
    // A drag is measured against the shorter side so the turn per swipe is the same on every
    // screen; dragging upwards looks up.
    const float perPixel = lookSpeed / std::min(width_, height_);
    if (!facade || facade->cursorLock == Input::CursorLock::Locked) {
        into.axes["Mouse X"] += look_.x * perPixel;
        into.axes["Mouse Y"] += -look_.y * perPixel;
    }
    if (Held(Control::Jump)) into.buttonsHeld.insert("Jump");
    if (Held(Control::Use)) into.pointerHeld[0] = true;
    if (Held(Control::Place)) into.pointerHeld[1] = true;
    if (guiPointer_) {
        const bool held = Held(Control::GuiPointer);
        if (held) into.pointerHeld[0] = true;
        into.pointerX = guiPointer_->x;
        into.pointerY = guiPointer_->y;
        into.pointerValid = true;
        // The frame of the release still carries the position, for the click; after it a press
        // of the use button must not land on the GUI where the finger last was.
        if (!held) guiPointer_.reset();
    }
    into.keysPressed.insert(keys_.begin(), keys_.end());
    keys_.clear();
    tapped_.clear();
    look_ = glm::vec2(0.0f);
}

namespace {
// A white disc with a soft rim, tinted by the GUI colour when drawn.
std::shared_ptr<const Texture> Disc() {
    static const std::shared_ptr<const Texture> disc = [] {
        constexpr int kSize = 64;
        auto t = std::make_shared<Texture>(kSize, kSize);
        t->pointFilter = false;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float d =
                    glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(kSize / 2.0f)) /
                    (kSize / 2.0f);
                const float a = std::clamp((1.0f - d) * 16.0f, 0.0f, 1.0f);
                t->SetPixel(x, y, 255, 255, 255, static_cast<uint8_t>(a * 255.0f));
            }
        t->Apply();
        return t;
    }();
    return disc;
}

void DrawDisc(glm::vec2 centre, float radius, const glm::vec4& color) {
    GUI::color = color;
    GUI::DrawTexture(Rect(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius), Disc());
}
}  // namespace

void TouchControls::DrawGUI() const {
    if (!visible_) return;
    // Over the screens, whose buttons keep clear of the controls that still work there.
    const GUI::Layer above(GUI::Layer::kControls);
    const glm::vec4 saved = GUI::color;
    // Dark discs in a light rim with white labels read against a bright sky as on dark ground.
    const float points = UiScale::Points(width_, height_, followScreen ? Screen::dpiScale() : 1.0f);
    for (const Widget& w : Widgets()) {
        // Controls that give way to an open menu would only hide it.
        if (Inert(w.control)) continue;
        const float a = (w.pressed ? pressedOpacity : opacity) * opacityScale;
        int piece;
        {
            const UiLayout::Group disc(*w.label ? w.label : "Move", UiPiece::Kind::Control, true,
                                       true);
            piece = disc.index();
            DrawDisc(w.centre, w.radius, glm::vec4(1.0f, 1.0f, 1.0f, std::min(1.0f, a * 1.4f)));
            DrawDisc(w.centre, w.radius * 0.9f,
                     w.pressed ? glm::vec4(0.35f, 0.35f, 0.4f, std::min(1.0f, a + 0.25f))
                               : glm::vec4(0.06f, 0.06f, 0.08f, std::min(1.0f, a + 0.25f)));
            if (w.control == Control::MoveStick) {  // the knob rides on the stick's base
                const Widget knob = stickKnob();
                DrawDisc(
                    knob.centre, knob.radius,
                    glm::vec4(1.0f, 1.0f, 1.0f, std::min(1.0f, pressedOpacity * opacityScale)));
            }
        }
        GUI::color = saved;  // the label in its own colour, not the disc's tint
        if (*w.label == '\0') continue;
        const UiLayout::Labels labels(piece);
        GUIStyle style;
        style.alignment = TextAnchor::MiddleCenter;
        // Readable, but with every corner of the text inside the disc's face.
        const float advance = GUIStyle::MeasureText(w.label, 1.0f).x;
        style.fontSize = std::min(std::max(w.radius * 0.5f, 13.0f * points),
                                  1.8f * w.radius / std::sqrt(advance * advance + 1.0f));
        style.textColor = glm::vec4(1.0f);
        GUI::Label(
            engine::Rect(w.centre.x - w.radius, w.centre.y - w.radius, 2 * w.radius, 2 * w.radius),
            w.label, style);
    }
    GUI::color = saved;
}

}  // namespace engine
