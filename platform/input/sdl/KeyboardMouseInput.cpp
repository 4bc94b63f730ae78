#include "platform/input/sdl/KeyboardMouseInput.h"

namespace engine {

std::optional<Key> KeyboardMouseInput::KeyFromSdl(SDL_Keycode code) {
    // Letters and digits share their character codes with the game's keys.
    if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9))
        return static_cast<Key>(code);
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LCTRL:
            return Key::LeftControl;
        default:
            return std::nullopt;
    }
}

// Movement goes by the key's place on the keyboard, so W A S D stay under the left hand on
// layouts that put other letters there.
std::optional<KeyboardMouseInput::Held> KeyboardMouseInput::HeldFromScancode(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT:
            return kLeft;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT:
            return kRight;
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP:
            return kUp;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN:
            return kDown;
        case SDL_SCANCODE_SPACE:
            return kJump;
        default:
            return std::nullopt;
    }
}

bool KeyboardMouseInput::MouseLooks() const {
    return facade_ == nullptr || facade_->cursorLock == Input::CursorLock::Locked;
}

void KeyboardMouseInput::Press(Held h) {
    held_[h] = true;
    tapped_[h] = true;
}

void KeyboardMouseInput::ReleaseAll() {
    for (int i = 0; i < kHeldCount; ++i) held_[i] = false;
    pointerHeld_[0] = pointerHeld_[1] = false;
}

bool KeyboardMouseInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            if (auto h = HeldFromScancode(e.key.keysym.scancode)) {
                if (down)
                    Press(*h);
                else
                    held_[*h] = false;
            }
            // Auto-repeat is not a new press.
            if (down && e.key.repeat == 0)
                if (auto k = KeyFromSdl(e.key.keysym.sym)) keysPressed_.insert(*k);
            return true;
        }
        case SDL_MOUSEMOTION:
            // Touches also arrive as emulated mouse events; the touch controls own those.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            pointerX_ = static_cast<float>(e.motion.x);
            pointerY_ = static_cast<float>(e.motion.y);
            if (MouseLooks()) {
                mouseDx_ += static_cast<float>(e.motion.xrel);
                mouseDy_ += static_cast<float>(e.motion.yrel);
            }
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || !mouseButtonsEnabled) return false;
            pointerX_ = static_cast<float>(e.button.x);
            pointerY_ = static_cast<float>(e.button.y);
            const int p = e.button.button == SDL_BUTTON_LEFT    ? 0
                          : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                : -1;
            if (p < 0) return true;
            pointerHeld_[p] = e.type == SDL_MOUSEBUTTONDOWN;
            if (pointerHeld_[p]) pointerTapped_[p] = true;
            return true;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            return false;
        default:
            return false;
    }
}

void KeyboardMouseInput::Tune(const InputTuning& tuning) {
    mouseScale = kDefaultMouseScale * tuning.mouseLook;
}

void KeyboardMouseInput::Poll(long /*frame*/, InputFrame& into) {
    auto on = [&](Held h) { return held_[h] || tapped_[h]; };
    into.axes["Horizontal"] += (on(kRight) ? 1.0f : 0.0f) - (on(kLeft) ? 1.0f : 0.0f);
    into.axes["Vertical"] += (on(kUp) ? 1.0f : 0.0f) - (on(kDown) ? 1.0f : 0.0f);
    // Screen y grows downwards; looking up is a positive "Mouse Y".
    into.axes["Mouse X"] += mouseDx_ * mouseScale;
    into.axes["Mouse Y"] += -mouseDy_ * mouseScale;
    if (on(kJump)) into.buttonsHeld.insert("Jump");
    for (int i = 0; i < 2; ++i) {
        if (pointerHeld_[i] || pointerTapped_[i]) into.pointerHeld[i] = true;
        pointerTapped_[i] = false;
    }
    into.keysPressed.insert(keysPressed_.begin(), keysPressed_.end());
    // A locked cursor has no place on screen: its last position must not press buttons.
    const bool locked = facade_ && facade_->cursorLock == Input::CursorLock::Locked;
    if (pointerX_ && !locked) {
        into.pointerX = *pointerX_;
        into.pointerY = *pointerY_;
        into.pointerValid = true;
    }
    for (bool& t : tapped_) t = false;
    keysPressed_.clear();
    mouseDx_ = mouseDy_ = 0;
}

}  // namespace engine
