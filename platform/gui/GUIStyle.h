#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How one kind of GUI element looks: text size, colour and placement, a background fill and the
// padding between the rectangle's edge and its text.
struct GUIStyle {
    float fontSize = 16;
    glm::vec4 textColor{1, 1, 1, 1};
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Alpha 0 draws no background.
    glm::vec4 background{0, 0, 0, 0};
    glm::vec4 border{0, 0, 0, 0};
    float padding = 2;
    bool wordWrap = false;

    // The size the text needs in this style, padding included.
    glm::vec2 CalcSize(std::string_view text) const;
    // Size of the text alone at a font size; lines are split at '\n'. The GUI draws with a
    // monospaced font, so the measure is exact in the window as well as headless.
    static glm::vec2 MeasureText(std::string_view text, float fontSize);
    // The text with each of its lines broken at spaces where it would be wider than `width` at
    // this font size. A word wider than `width` keeps a line of its own.
    static std::string WrapText(std::string_view text, float fontSize, float width);
};

}  // namespace engine
