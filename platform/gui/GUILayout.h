#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "platform/gui/GUI.h"

namespace engine {

// Automatic placement on top of GUI: elements go one below the other inside a window or area,
// side by side inside a horizontal group. The layout is worked out in the same single pass that
// draws, so an element that expands across a row divides the row by the number of elements the
// row had in the previous frame (the first frame of a new row may be laid out once too wide).
class GUILayout {
  public:
    static constexpr float kSpacing = 4;
    // Forgets the groups and the previous frame's sizes, as a fresh process has.
    static void ResetState();

    // A window whose content is laid out vertically below its title.
    static Rect Window(int id, const Rect& r, const GUI::WindowFunction& content,
                       std::string_view title);
    static void BeginArea(const Rect& r);
    static void EndArea();
    static void BeginHorizontal();
    static void EndHorizontal();
    static void BeginVertical();
    static void EndVertical();
    // Takes the rest of the current group; the content below it scrolls.
    static glm::vec2 BeginScrollView(glm::vec2 scroll);
    static void EndScrollView();

    static void Label(std::string_view text);
    static void Box(std::string_view text);
    static bool Button(std::string_view text);
    static void Space(float pixels);

    // A rectangle of a fixed size at the current place.
    static Rect GetRect(float width, float height);
    // A cell of width / height = `aspect` that shares the row's width with its neighbours (full
    // width in a vertical group).
    static Rect GetAspectRect(float aspect);
};

}  // namespace engine
