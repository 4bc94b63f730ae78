#include "platform/input/sdl/GameControllerInput.h"

#include <algorithm>
#include <chrono>
#include <string>

#include <SDL2/SDL.h>

#include "platform/core/Log.h"

namespace engine {

GameControllerInput::GameControllerInput() {
    clock = [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
}

GameControllerInput::~GameControllerInput() {
    for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
}

bool GameControllerInput::EnableDevices() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) return true;
    Log::Write(std::string("input: no game controllers (") + SDL_GetError() + ")");
    return false;
}

glm::vec2 GameControllerInput::ApplyDeadZone(glm::vec2 stick) {
    const float len = glm::length(stick);
    if (len <= kDeadZone) return glm::vec2(0.0f);
    const float scaled = std::min((len - kDeadZone) / (1.0f - kDeadZone), 1.0f);
    return stick / len * scaled;
}

void GameControllerInput::Reset() {
    std::fill(std::begin(axes_), std::end(axes_), 0.0f);
    std::fill(std::begin(buttons_), std::end(buttons_), false);
}

bool GameControllerInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = open_.find(e.cdevice.which);
            if (it != open_.end()) {
                SDL_GameControllerClose(it->second);
                open_.erase(it);
            }
            Reset();
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis < SDL_CONTROLLER_AXIS_MAX)
                axes_[e.caxis.axis] = std::max(e.caxis.value / 32767.0f, -1.0f);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            std::optional<Button> b;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A:
                    b = kJump;
                    break;
                case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
                    b = kUse;
                    break;
                case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
                    b = kPlace;
                    break;
                case SDL_CONTROLLER_BUTTON_Y:
                    if (down) keys_.push_back(Key::E);
                    break;
                case SDL_CONTROLLER_BUTTON_START:
                    if (down) keys_.push_back(Key::Escape);
                    break;
                case SDL_CONTROLLER_BUTTON_BACK:
                    if (down) keys_.push_back(Key::Tab);
                    break;
                // The pad reaches the inventory panel through its keys.
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    if (down) keys_.insert(keys_.end(), {Key::LeftArrow, Key::Z});
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    if (down) keys_.insert(keys_.end(), {Key::RightArrow, Key::X});
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    if (down) keys_.insert(keys_.end(), {Key::DownArrow, Key::F});
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    if (down) keys_.insert(keys_.end(), {Key::UpArrow, Key::B});
                    break;
                case SDL_CONTROLLER_BUTTON_X:
                    if (down) keys_.push_back(Key::R);
                    break;
                default:
                    break;
            }
            if (b) {
                buttons_[*b] = down;
                if (down) tapped_[*b] = true;
            }
            return true;
        }
        default:
            return false;
    }
}

void GameControllerInput::Tune(const InputTuning& tuning) {
    lookRate = kDefaultLookRate * tuning.controllerLook;
}

void GameControllerInput::Poll(long /*frame*/, InputFrame& into) {
    const double now = clock();
    const double step = lastPoll_ ? std::clamp(now - *lastPoll_, 0.0, kLongestLookStep) : 0.0;
    lastPoll_ = now;

    // SDL's stick y grows downwards; the game's "Vertical" and "Mouse Y" grow upwards.
    const glm::vec2 move =
        ApplyDeadZone({axes_[SDL_CONTROLLER_AXIS_LEFTX], -axes_[SDL_CONTROLLER_AXIS_LEFTY]});
    const glm::vec2 look =
        ApplyDeadZone({axes_[SDL_CONTROLLER_AXIS_RIGHTX], -axes_[SDL_CONTROLLER_AXIS_RIGHTY]});
    into.axes["Horizontal"] += move.x;
    into.axes["Vertical"] += move.y;
    into.axes["Mouse X"] += look.x * lookRate * static_cast<float>(step);
    into.axes["Mouse Y"] += look.y * lookRate * static_cast<float>(step);

    auto on = [&](Button b) { return buttons_[b] || tapped_[b]; };
    if (on(kJump)) into.buttonsHeld.insert("Jump");
    if (on(kUse) || axes_[SDL_CONTROLLER_AXIS_TRIGGERRIGHT] >= kTriggerPressed)
        into.pointerHeld[0] = true;
    if (on(kPlace) || axes_[SDL_CONTROLLER_AXIS_TRIGGERLEFT] >= kTriggerPressed)
        into.pointerHeld[1] = true;
    into.keysPressed.insert(keys_.begin(), keys_.end());
    keys_.clear();
    std::fill(std::begin(tapped_), std::end(tapped_), false);
}

}  // namespace engine
