#pragma once

namespace engine {

class Input;

// What the GUI answers from: the input and frame counter of the engine it serves. The engine
// attaches its own while it lives (GUI::Attach); none attached: no pointer, frame -1.
struct GUIFrame {
    const Input* input = nullptr;
    const long* frame = nullptr;

    long frameCount() const { return frame ? *frame : -1; }
};

}  // namespace engine
