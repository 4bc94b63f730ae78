#include "platform/gui/GUILayout.h"

#include <algorithm>
#include <vector>

#include "platform/gui/GUI.h"

namespace engine {
namespace {

struct Group {
    Rect area;  // in the GUI coordinates current when the group began
    bool horizontal = false;
    float cursor = 0;  // along the main axis, from the area's start
    float extent = 0;  // largest size across the main axis
    int count = 0;
    int key = 0;
    bool scroll = false;
};

struct LayoutState {
    long frame = -2;
    std::vector<Group> groups;
    int nextKey = 0;
    // Per group key: element count and content height of the previous frame.
    std::vector<int> lastCounts, counts;
    std::vector<float> lastHeights, heights;
};

LayoutState& L() {
    static LayoutState s;
    const long frame = GUI::attached().frameCount();
    if (s.frame != frame) {
        s.lastCounts = std::move(s.counts);
        s.lastHeights = std::move(s.heights);
        s.counts.clear();
        s.heights.clear();
        s.groups.clear();
        s.nextKey = 0;
        s.frame = frame;
    }
    return s;
}

void PushGroup(const Rect& area, bool horizontal, bool scroll = false) {
    LayoutState& s = L();
    Group g;
    g.area = area;
    g.horizontal = horizontal;
    g.key = s.nextKey++;
    g.scroll = scroll;
    s.groups.push_back(g);
}

// Rect of the free space left in the current group, in its coordinates.
Rect Remaining() {
    LayoutState& s = L();
    if (s.groups.empty()) return Rect(0, 0, float(GUI::clip().width), float(GUI::clip().height));
    const Group& g = s.groups.back();
    if (g.horizontal)
        return Rect(g.area.x + g.cursor, g.area.y, std::max(0.0f, g.area.width - g.cursor),
                    g.area.height);
    return Rect(g.area.x, g.area.y + g.cursor, g.area.width,
                std::max(0.0f, g.area.height - g.cursor));
}

// Places an element of the given size in the current group and returns its rectangle.
Rect Place(float width, float height) {
    LayoutState& s = L();
    const Rect free = Remaining();
    Rect r(free.x, free.y, width, height);
    if (s.groups.empty()) return r;
    Group& g = s.groups.back();
    if (g.count > 0) {
        if (g.horizontal)
            r.x += GUILayout::kSpacing;
        else
            r.y += GUILayout::kSpacing;
    }
    g.cursor = g.horizontal ? (r.xMax() - g.area.x) : (r.yMax() - g.area.y);
    g.extent = std::max(g.extent, g.horizontal ? height : width);
    ++g.count;
    return r;
}

Group PopGroup() {
    LayoutState& s = L();
    Group g = s.groups.back();
    s.groups.pop_back();
    if (s.counts.size() <= size_t(g.key))
        s.counts.resize(g.key + 1, 0), s.heights.resize(g.key + 1, 0);
    s.counts[g.key] = g.count;
    s.heights[g.key] = g.horizontal ? g.extent : g.cursor;
    return g;
}

void EndChildGroup() {
    Group g = PopGroup();
    if (L().groups.empty()) return;
    if (g.horizontal)
        Place(L().groups.back().horizontal ? g.cursor : L().groups.back().area.width, g.extent);
    else
        Place(g.area.width, g.cursor);
}

float LineHeight(const GUIStyle& style) {
    return style.CalcSize("Ag").y;
}

}  // namespace

void GUILayout::ResetState() {
    LayoutState& s = L();
    s = LayoutState();
}

Rect GUILayout::Window(int id, const Rect& r, const GUI::WindowFunction& content,
                       std::string_view title) {
    const GUIStyle& style = GUI::currentSkin().window;
    const float top = LineHeight(style);
    return GUI::Window(
        id, r,
        [&](int windowId) {
            PushGroup(Rect(style.padding, top, r.width - 2 * style.padding,
                           r.height - top - style.padding),
                      false);
            if (content) content(windowId);
            PopGroup();
        },
        title);
}

void GUILayout::BeginArea(const Rect& r) {
    GUI::BeginGroup(r);
    PushGroup(Rect(0, 0, r.width, r.height), false);
}

void GUILayout::EndArea() {
    if (!L().groups.empty()) PopGroup();
    GUI::EndGroup();
}

void GUILayout::BeginHorizontal() {
    const Rect free = Remaining();
    const float gap = (!L().groups.empty() && L().groups.back().count > 0) ? kSpacing : 0;
    const bool parentHorizontal = !L().groups.empty() && L().groups.back().horizontal;
    PushGroup(parentHorizontal ? Rect(free.x + gap, free.y, free.width - gap, free.height)
                               : Rect(free.x, free.y + gap, free.width, free.height - gap),
              true);
}

void GUILayout::EndHorizontal() {
    if (!L().groups.empty()) EndChildGroup();
}

void GUILayout::BeginVertical() {
    const Rect free = Remaining();
    const float gap = (!L().groups.empty() && L().groups.back().count > 0) ? kSpacing : 0;
    const bool parentHorizontal = !L().groups.empty() && L().groups.back().horizontal;
    PushGroup(parentHorizontal ? Rect(free.x + gap, free.y, free.width - gap, free.height)
                               : Rect(free.x, free.y + gap, free.width, free.height - gap),
              false);
}

void GUILayout::EndVertical() {
    EndHorizontal();
}

glm::vec2 GUILayout::BeginScrollView(glm::vec2 scroll) {
    const Rect position = Place(Remaining().width, Remaining().height);
    LayoutState& s = L();
    const int key = s.nextKey;  // the content group's key
    const float lastHeight = size_t(key) < s.lastHeights.size() ? s.lastHeights[key] : 0.0f;
    scroll = GUI::BeginScrollView(position, scroll, Rect(0, 0, position.width, lastHeight));
    PushGroup(Rect(0, 0, position.width, 1e7f), false, true);
    return scroll;
}

void GUILayout::EndScrollView() {
    if (!L().groups.empty() && L().groups.back().scroll) PopGroup();
    GUI::EndScrollView();
}

void GUILayout::Label(std::string_view text) {
    const GUIStyle& style = GUI::currentSkin().label;
    const glm::vec2 size = style.CalcSize(text);
    GUI::Label(GetRect(size.x, size.y), text);
}

void GUILayout::Box(std::string_view text) {
    const glm::vec2 size = GUI::currentSkin().box.CalcSize(text);
    GUI::Box(GetRect(size.x, size.y), text);
}

bool GUILayout::Button(std::string_view text) {
    const glm::vec2 size = GUI::currentSkin().button.CalcSize(text);
    return GUI::Button(GetRect(size.x, size.y), text);
}

void GUILayout::Space(float pixels) {
    const bool horizontal = !L().groups.empty() && L().groups.back().horizontal;
    horizontal ? Place(pixels, 0) : Place(0, pixels);
}

Rect GUILayout::GetRect(float width, float height) {
    const bool horizontal = !L().groups.empty() && L().groups.back().horizontal;
    // Elements of a vertical group take its whole width.
    return Place(horizontal ? width : std::max(width, Remaining().width), height);
}

Rect GUILayout::GetAspectRect(float aspect) {
    LayoutState& s = L();
    if (aspect <= 0) aspect = 1;
    if (s.groups.empty() || !s.groups.back().horizontal) {
        const float w = Remaining().width;
        return Place(w, w / aspect);
    }
    const Group& g = s.groups.back();
    const int n = std::max(1, size_t(g.key) < s.lastCounts.size() ? s.lastCounts[g.key] : 1);
    const float w = std::max(0.0f, (g.area.width - kSpacing * float(n - 1)) / float(n));
    return Place(w, w / aspect);
}

}  // namespace engine
