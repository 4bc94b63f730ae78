#include "platform/gui/GUI.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/gui/GUIEvent.h"
#include "platform/gui/UiLayout.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

struct Area {
    glm::vec2 origin;  // screen offset of local coordinates
    Rect clip;         // screen rectangle
};

struct ScrollState {
    Rect screenView;
    glm::vec2 scroll;
};

struct State {
    long frame = -2;
    GUIDrawList list;
    std::vector<Area> areas;
    std::vector<ScrollState> scrolls;
    bool pressValid = false;
    glm::vec2 pressScreen{0};
    // Pointer of this and of the previous frame, for drag scrolling.
    glm::vec2 pointer{0}, lastPointer{0};
    bool pointerValid = false, lastPointerValid = false;
};

State& S() {
    static State s;
    return s;
}

// Kept apart from State: it belongs to the engine that attached it, not to the frame's drawing,
// and outlives ResetState.
GUIFrame g_attached;

long CurrentFrame() {
    return g_attached.frameCount();
}

const Input* AttachedInput() {
    return g_attached.input;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

glm::vec4 Mul(const glm::vec4& a, const glm::vec4& b) {
    return a * b;
}

GUIDrawCommand Shape(GUIDrawCommand::Kind kind, const Rect& screen, const Rect& clip,
                     const glm::vec4& color) {
    GUIDrawCommand c;
    c.kind = kind;
    c.rect = screen;
    c.clip = clip;
    c.color = color;
    return c;
}

// Reports a piece at a screen rectangle; inside a scroll view only what shows of it, and nothing
// when it is scrolled out of sight.
int Report(UiPiece::Kind kind, std::string_view name, Rect screen, bool touch = false) {
    UiPiece p;
    if (!S().scrolls.empty()) {
        const Rect shown = Intersect(screen, S().areas.back().clip);
        if (shown.width <= 0 || shown.height <= 0) return -1;
        p.clipped = shown.width < screen.width || shown.height < screen.height;
        screen = shown;
    }
    p.name = std::string(name);
    p.rect = screen;
    p.kind = kind;
    p.touch = touch;
    return UiLayout::Add(std::move(p));
}

bool PointerScreen(glm::vec2& p) {
    const Input* input = AttachedInput();
    if (!input) return false;
    const Input& in = *input;
    if (!in.pointerValid()) return false;
    p = {in.pointerX(), in.pointerY()};
    return true;
}

}  // namespace

void GUI::ResetState() {
    S() = State();
}

GUIFrame GUI::Attach(GUIFrame frame) {
    const GUIFrame previous = g_attached;
    g_attached = frame;
    return previous;
}

const GUIFrame& GUI::attached() {
    return g_attached;
}

void GUI::BeginFrame() {
    State& s = S();
    const long frame = CurrentFrame();
    if (s.frame == frame) {
        // Already begun (a component asked the GUI something earlier in the frame): start the
        // drawing over but keep this frame's pointer tracking.
        s.list.Clear();
        UiLayout::Clear();
        s.areas.resize(1);
        s.scrolls.clear();
        return;
    }
    s.lastPointerValid = s.pointerValid && s.frame == frame - 1;
    s.lastPointer = s.pointer;
    s.frame = frame;
    s.list.Clear();
    UiLayout::Clear();
    s.areas.assign(1, Area{{0, 0}, Rect(0, 0, float(Screen::width()), float(Screen::height()))});
    s.scrolls.clear();
    glm::vec2 p{0.0f};
    const bool has = PointerScreen(p);
    s.pointerValid = has;
    s.pointer = p;
    if (const Input* input = AttachedInput()) {
        const Input& in = *input;
        if (has && (in.GetMouseButtonDown(0) || in.GetMouseButtonDown(1))) {
            s.pressValid = true;
            s.pressScreen = p;
        } else if (!in.GetMouseButton(0) && !in.GetMouseButton(1) && !in.GetMouseButtonUp(0) &&
                   !in.GetMouseButtonUp(1)) {
            s.pressValid = false;
        }
    }
}

void GUI::EnsureFrame() {
    if (S().frame != CurrentFrame()) BeginFrame();
}

GUIDrawList& GUI::drawList() {
    return S().list;
}

long GUI::drawListFrame() {
    return S().frame;
}

glm::vec2 GUI::origin() {
    EnsureFrame();
    return S().areas.back().origin;
}

Rect GUI::clip() {
    EnsureFrame();
    return S().areas.back().clip;
}

void GUI::PushArea(const glm::vec2& originOffset, const Rect& localClip) {
    EnsureFrame();
    const Area& top = S().areas.back();
    const glm::vec2 origin = top.origin + originOffset;
    S().areas.push_back(Area{origin, Intersect(top.clip, localClip.Translated(origin))});
}

void GUI::PopArea() {
    EnsureFrame();
    if (S().areas.size() > 1) S().areas.pop_back();
}

bool GUI::PointerInside(const Rect& local) {
    glm::vec2 p{0.0f};
    if (!PointerScreen(p)) return false;
    return clip().Contains(p) && ToScreen(local).Contains(p);
}

bool GUI::PressedInside(const Rect& local) {
    const Input* input = AttachedInput();
    if (!input) return false;
    const Input& in = *input;
    return (in.GetMouseButtonDown(0) || in.GetMouseButtonDown(1)) && PointerInside(local);
}

bool GUI::ClickedInside(const Rect& local) {
    EnsureFrame();
    const Input* input = AttachedInput();
    if (!input) return false;
    const Input& in = *input;
    if (!in.GetMouseButtonUp(0) || !S().pressValid) return false;
    const Rect screen = ToScreen(local);
    return PointerInside(local) && screen.Contains(S().pressScreen) &&
           clip().Contains(S().pressScreen);
}

GUIEvent GUIEvent::current() {
    GUIEvent e;
    const Input* input = AttachedInput();
    if (!input) return e;
    const Input& in = *input;
    for (int b = 0; b < 2 && e.type == Type::Repaint; ++b) {
        if (in.GetMouseButtonDown(b))
            e = {Type::MouseDown, {}, b};
        else if (in.GetMouseButtonUp(b))
            e = {Type::MouseUp, {}, b};
        else if (in.GetMouseButton(b))
            e = {Type::MouseDrag, {}, b};
    }
    glm::vec2 p{0.0f};
    if (PointerScreen(p) && GUI::clip().Contains(p))
        e.mousePosition = p - GUI::origin();
    else
        e.mousePosition = glm::vec2(-1e6f);
    return e;
}

void GUI::AddText(const Rect& screen, std::string_view text, const GUIStyle& style) {
    if (text.empty()) return;
    GUIDrawCommand c;
    c.kind = GUIDrawCommand::Kind::Text;
    c.rect = Rect(screen.x + style.padding, screen.y + style.padding,
                  screen.width - 2 * style.padding, screen.height - 2 * style.padding);
    c.clip = clip();
    c.color = Mul(Mul(style.textColor, color), contentColor);
    c.text = std::string(text);
    c.fontSize = style.fontSize;
    c.alignment = style.alignment;
    Report(UiPiece::Kind::Text, text, UiLayout::TextExtent(c.rect, text, c.fontSize, c.alignment));
    S().list.Add(std::move(c));
}

GUI::Layer::Layer(int layer) : saved_(drawList().layer) {
    EnsureFrame();
    saved_ = drawList().layer;
    drawList().layer = layer;
    UiLayout::SetLayer(layer);
}

GUI::Layer::~Layer() {
    drawList().layer = saved_;
    UiLayout::SetLayer(saved_);
}

void GUI::ReportPiece(UiPiece::Kind kind, std::string_view name, const Rect& local, bool touch) {
    EnsureFrame();
    Report(kind, name, ToScreen(local), touch);
}

void GUI::Label(const Rect& r, std::string_view text) {
    Label(r, text, currentSkin().label);
}

void GUI::Label(const Rect& r, std::string_view text, const GUIStyle& style) {
    EnsureFrame();
    const Rect screen = ToScreen(r);
    if (style.background.a > 0)
        S().list.Add(Shape(GUIDrawCommand::Kind::Fill, screen, clip(),
                           Mul(Mul(style.background, color), backgroundColor)));
    AddText(screen, text, style);
}

void GUI::Box(const Rect& r, std::string_view text) {
    Box(r, text, currentSkin().box);
}

void GUI::Box(const Rect& r, std::string_view text, const GUIStyle& style) {
    BoxPiece(r, text, style, UiPiece::Kind::Panel);
}

int GUI::BoxPiece(const Rect& r, std::string_view text, const GUIStyle& style, UiPiece::Kind kind) {
    EnsureFrame();
    const Rect screen = ToScreen(r);
    const bool touch = kind == UiPiece::Kind::Button;
    const int piece = style.background.a > 0 || style.border.a > 0 || touch
                          ? Report(kind, text, screen, touch)
                          : -1;
    if (style.background.a > 0)
        S().list.Add(Shape(GUIDrawCommand::Kind::Fill, screen, clip(),
                           Mul(Mul(style.background, color), backgroundColor)));
    if (style.border.a > 0)
        S().list.Add(Shape(GUIDrawCommand::Kind::Frame, screen, clip(), Mul(style.border, color)));
    const UiLayout::Labels labels(piece);
    AddText(screen, text, style);
    return piece;
}

bool GUI::Button(const Rect& r, std::string_view text) {
    return Button(r, text, currentSkin().button);
}

bool GUI::Button(const Rect& r, std::string_view text, const GUIStyle& style) {
    EnsureFrame();
    GUIStyle look = style;
    if (AttachedInput() && AttachedInput()->GetMouseButton(0) && PointerInside(r))
        look.background =
            glm::min(style.background + glm::vec4(0.2f, 0.2f, 0.2f, 0.0f), glm::vec4(1.0f));
    BoxPiece(r, text, look, UiPiece::Kind::Button);
    return ClickedInside(r);
}

void GUI::DrawTexture(const Rect& r, std::shared_ptr<const Texture> texture) {
    DrawTextureWithTexCoords(r, std::move(texture), Rect(0, 0, 1, 1));
}

void GUI::DrawTextureWithTexCoords(const Rect& r, std::shared_ptr<const Texture> texture,
                                   const Rect& uv) {
    EnsureFrame();
    if (!texture) return;
    GUIDrawCommand c;
    c.kind = GUIDrawCommand::Kind::Image;
    c.rect = ToScreen(r);
    c.clip = clip();
    c.color = Mul(color, contentColor);
    c.texture = texture.get();
    c.textureOwner = std::move(texture);
    c.uv = uv;
    Report(UiPiece::Kind::Image, {}, c.rect);
    S().list.Add(std::move(c));
}

Rect GUI::Window(int id, const Rect& r, const WindowFunction& content, std::string_view title) {
    const GUIStyle& style = currentSkin().window;
    Box(r, title, style);
    PushArea(r.position(), Rect(0, 0, r.width, r.height));
    if (content) content(id);
    PopArea();
    return r;
}

void GUI::BeginGroup(const Rect& r) {
    PushArea(r.position(), Rect(0, 0, r.width, r.height));
}

void GUI::EndGroup() {
    PopArea();
}

glm::vec2 GUI::BeginScrollView(const Rect& position, glm::vec2 scroll, const Rect& viewRect) {
    EnsureFrame();
    State& s = S();
    const Rect screenView = Intersect(clip(), ToScreen(position));
    if (s.pressValid && s.lastPointerValid && s.pointerValid &&
        screenView.Contains(s.pressScreen) && AttachedInput() && AttachedInput()->GetMouseButton(0))
        scroll -= s.pointer - s.lastPointer;
    const glm::vec2 maxScroll = glm::max(glm::vec2(0.0f), viewRect.size() - position.size());
    scroll = glm::clamp(scroll, glm::vec2(0.0f), maxScroll);
    s.scrolls.push_back({screenView, scroll});
    PushArea(position.position() - scroll,
             Rect(scroll.x, scroll.y, position.width, position.height));
    return scroll;
}

void GUI::EndScrollView() {
    EnsureFrame();
    if (!S().scrolls.empty()) S().scrolls.pop_back();
    PopArea();
}

}  // namespace engine
