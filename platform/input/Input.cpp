#include "platform/input/Input.h"

#include <algorithm>

namespace engine {

void Input::AddSource(std::shared_ptr<InputSource> source) {
    sources_.push_back(std::move(source));
}

void Input::BeginFrame(long frame) {
    Restore();
    previous_ = std::move(current_);
    current_ = InputFrame{};
    for (auto& s : sources_) s->Poll(frame, current_);
}

void Input::Withhold() {
    if (withheld_) return;
    withheld_ = true;
    heldCurrent_ = std::move(current_);
    heldPrevious_ = std::move(previous_);
    current_ = InputFrame{};
    previous_ = InputFrame{};
}

void Input::Restore() {
    if (!withheld_) return;
    withheld_ = false;
    current_ = std::move(heldCurrent_);
    previous_ = std::move(heldPrevious_);
}

float Input::GetAxis(std::string_view name) const {
    auto it = current_.axes.find(name);
    if (it == current_.axes.end()) return 0.0f;
    // Movement axes stay in [-1, 1]; look axes are deltas and may be larger.
    if (name == "Horizontal" || name == "Vertical") return std::clamp(it->second, -1.0f, 1.0f);
    return it->second;
}

bool Input::GetButton(std::string_view name) const {
    return current_.buttonsHeld.count(name) > 0;
}
bool Input::GetButtonDown(std::string_view name) const {
    return current_.buttonsHeld.count(name) > 0 && previous_.buttonsHeld.count(name) == 0;
}
bool Input::GetButtonUp(std::string_view name) const {
    return current_.buttonsHeld.count(name) == 0 && previous_.buttonsHeld.count(name) > 0;
}

bool Input::GetMouseButton(int b) const {
    return b >= 0 && b < 2 && current_.pointerHeld[b];
}
bool Input::GetMouseButtonDown(int b) const {
    return b >= 0 && b < 2 && current_.pointerHeld[b] && !previous_.pointerHeld[b];
}
bool Input::GetMouseButtonUp(int b) const {
    return b >= 0 && b < 2 && !current_.pointerHeld[b] && previous_.pointerHeld[b];
}

}  // namespace engine
