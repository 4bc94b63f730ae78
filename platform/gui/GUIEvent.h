#pragma once

#include <glm/glm.hpp>

namespace engine {

// The pointer event of the current GUI pass. The GUI runs once per frame, so the event is what the
// pointer did this frame: pressed, released, moved while held, or nothing (Repaint).
struct GUIEvent {
    enum class Type { Repaint, MouseDown, MouseUp, MouseDrag };
    Type type = Type::Repaint;
    // Relative to the current GUI origin (window, group or scroll view). A pointer outside the
    // visible part of the current scroll view or window reads as far away, so hidden cells
    // cannot be hit.
    glm::vec2 mousePosition{-1e6f, -1e6f};
    int button = 0;

    bool isMouse() const { return type != Type::Repaint; }
    static GUIEvent current();
};

}  // namespace engine
