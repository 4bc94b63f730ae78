#include "platform/gui/GUIDrawList.h"

namespace engine {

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
