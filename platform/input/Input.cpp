#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Input::AddSource(std::shared_ptr<InputSource> source) {
    sources_.push_back(std::move(source));
}

void Input::BeginFrame(long frame) {
    Restore();
    previous_ = std::move(current_);
    current_ = InputFrame{};
    for (auto& s : sources_) s->Poll(frame, current_);
    Bound(current_);
}

void Input::Bound(InputFrame& f) {
    // Whatever a source delivers (a script, a driver, a touch screen), the look and the motor see
    // finite values of sane size: a single absurd delta would otherwise turn the player's
    // position into NaN.
    for (auto& [name, v] : f.axes) {
        if (!std::isfinite(v)) v = 0.0f;
        v = std::clamp(v, -kMaxAxis, kMaxAxis);
    }
    if (!std::isfinite(f.pointerX) || !std::isfinite(f.pointerY) ||
        std::fabs(f.pointerX) > kMaxPointer || std::fabs(f.pointerY) > kMaxPointer) {
        f.pointerX = f.pointerY = -1;
        f.pointerValid = false;
    }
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
    if (invertLookY && name == "Mouse Y") return -it->second;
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

void Input::SetGuiAreas(const void* owner, std::vector<Rect> areas) {
    guiAreas_[owner] = std::move(areas);
}

bool Input::IsGuiAt(glm::vec2 pixel) const {
    for (const auto& [owner, areas] : guiAreas_)
        for (const Rect& r : areas)
            if (r.Contains(pixel)) return true;
    return false;
}

bool Input::OverlapsGui(const Rect& r) const {
    for (const auto& [owner, areas] : guiAreas_)
        for (const Rect& a : areas)
            if (r.x < a.xMax() && a.x < r.xMax() && r.y < a.yMax() && a.y < r.yMax()) return true;
    return false;
}

bool Input::PointerOverGui() const {
    return current_.pointerValid && IsGuiAt({current_.pointerX, current_.pointerY});
}

}  // namespace engine
