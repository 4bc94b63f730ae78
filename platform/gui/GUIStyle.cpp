#include "platform/gui/GUIStyle.h"

#include <algorithm>

namespace engine {

glm::vec2 GUIStyle::MeasureText(std::string_view text, float fontSize) {
    // The built-in monospaced font advances 7 pixels per glyph at its 13-pixel design size.
    const float advance = fontSize * 7.0f / 13.0f;
    size_t longest = 0, current = 0, lines = 1;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        // Continuation bytes of UTF-8 take no room of their own.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) longest = std::max(longest, ++current);
    }
    return {advance * static_cast<float>(longest), fontSize * static_cast<float>(lines)};
}

std::string GUIStyle::WrapText(std::string_view text, float fontSize, float width) {
    std::string out, line;
    const auto fits = [&](const std::string& s) { return MeasureText(s, fontSize).x <= width; };
    size_t at = 0;
    while (at <= text.size()) {
        const size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::string word(text.substr(at, end - at));
        if (line.empty() || fits(line + ' ' + word)) {
            line = line.empty() ? word : line + ' ' + word;
        } else {
            out += line + '\n';
            line = word;
        }
        if (end == text.size() || text[end] == '\n') {
            out += line;
            if (end < text.size()) out += '\n';
            line.clear();
        }
        at = end + 1;
    }
    return out;
}

glm::vec2 GUIStyle::CalcSize(std::string_view text) const {
    return MeasureText(text, fontSize) + glm::vec2(2 * padding);
}

}  // namespace engine
