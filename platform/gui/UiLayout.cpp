#include "platform/gui/UiLayout.h"

#include <algorithm>

namespace engine {
namespace {

struct State {
    std::vector<UiPiece> pieces;
    int group = -1;  // the open group's piece
    bool groupEmpty = false;
    int owner = -1;
    int layer = 0;
};

State& S() {
    static State s;
    return s;
}

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

}  // namespace

void UiLayout::Clear() {
    State& s = S();
    s.pieces.clear();
    s.group = -1;
    s.owner = -1;
    s.layer = 0;
}

void UiLayout::SetLayer(int layer) {
    S().layer = layer;
}

int UiLayout::layer() {
    return S().layer;
}

std::vector<UiPiece> UiLayout::InPaintingOrder() {
    const std::vector<UiPiece>& all = S().pieces;
    std::vector<int> order(all.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return all[static_cast<size_t>(a)].layer < all[static_cast<size_t>(b)].layer;
    });
    std::vector<int> where(all.size());
    for (size_t i = 0; i < order.size(); ++i)
        where[static_cast<size_t>(order[i])] = static_cast<int>(i);
    std::vector<UiPiece> out;
    out.reserve(all.size());
    for (const int i : order) {
        UiPiece p = all[static_cast<size_t>(i)];
        if (p.owner >= 0) p.owner = where[static_cast<size_t>(p.owner)];
        out.push_back(std::move(p));
    }
    return out;
}

int UiLayout::Add(UiPiece piece) {
    State& s = S();
    if (s.group >= 0) {
        UiPiece& g = s.pieces[static_cast<size_t>(s.group)];
        g.rect = s.groupEmpty ? piece.rect : Union(g.rect, piece.rect);
        g.clipped = g.clipped || piece.clipped;
        s.groupEmpty = false;
        return s.group;
    }
    if (piece.kind == UiPiece::Kind::Text && piece.owner < 0) piece.owner = s.owner;
    piece.layer = s.layer;
    s.pieces.push_back(std::move(piece));
    return static_cast<int>(s.pieces.size()) - 1;
}

void UiLayout::Cover() {
    Clear();
}

const std::vector<UiPiece>& UiLayout::pieces() {
    return S().pieces;
}

Rect UiLayout::TextExtent(const Rect& rect, std::string_view text, float fontSize,
                          TextAnchor alignment) {
    // Placed as the painter places it: by column and row of the anchor, never above the top.
    const glm::vec2 size = GUIStyle::MeasureText(text, fontSize);
    const int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    const float x = rect.x + (rect.width - size.x) * (static_cast<float>(col) * 0.5f);
    const float y =
        rect.y + std::max(0.0f, rect.height - size.y) * (static_cast<float>(row) * 0.5f);
    return {x, y, size.x, size.y};
}

UiLayout::Group::Group(std::string name, UiPiece::Kind kind, bool touch, bool round)
    : outer_(S().group < 0) {
    State& s = S();
    if (!outer_) {  // a group inside a group is part of it
        index_ = s.group;
        return;
    }
    UiPiece p;
    p.name = std::move(name);
    p.kind = kind;
    p.touch = touch;
    p.round = round;
    p.layer = s.layer;
    s.pieces.push_back(std::move(p));
    index_ = s.group = static_cast<int>(s.pieces.size()) - 1;
    s.groupEmpty = true;
}

UiLayout::Group::~Group() {
    if (!outer_) return;
    State& s = S();
    // Nothing drawn: nothing to show.
    if (s.groupEmpty && s.group == static_cast<int>(s.pieces.size()) - 1) s.pieces.pop_back();
    s.group = -1;
}

UiLayout::Labels::Labels(int owner) : saved_(S().owner) {
    S().owner = owner;
}

UiLayout::Labels::~Labels() {
    S().owner = saved_;
}

}  // namespace engine
