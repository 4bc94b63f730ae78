#include "platform/gui/GUIDrawList.h"

#include <algorithm>

namespace engine {

void GUIDrawList::Add(GUIDrawCommand c) {
    c.layer = layer;
    if (commands_.empty() || commands_.back().layer <= c.layer) {
        commands_.push_back(std::move(c));
        return;
    }
    const auto at =
        std::upper_bound(commands_.begin(), commands_.end(), c.layer,
                         [](int l, const GUIDrawCommand& other) { return l < other.layer; });
    commands_.insert(at, std::move(c));
}

std::vector<std::string> GUIDrawList::Texts() const {
    std::vector<std::string> out;
    for (const auto& c : commands_)
        if (c.kind == GUIDrawCommand::Kind::Text) out.push_back(c.text);
    return out;
}

bool GUIDrawList::HasText(const std::string& text) const {
    for (const auto& c : commands_)
        if (c.kind == GUIDrawCommand::Kind::Text && c.text == text) return true;
    return false;
}

}  // namespace engine
