#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>
#include <glm/glm.hpp>

#include "platform/input/InputSource.h"
#include "platform/input/Key.h"

namespace engine {

// A game controller through SDL's game-controller API: the left stick moves ("Horizontal",
// "Vertical"), the right stick looks ("Mouse X", "Mouse Y"), A jumps, the right shoulder or
// trigger uses (pointer 0), the left ones place (pointer 1), Y opens the block picker (key E),
// Start pauses (key Escape) and Back frees the cursor (key Tab). The pad gives the arrow keys,
// which step through menus, and in play its left and right also step through the inventory
// slots (keys Z and X), down takes the meat (F), up the bed (B); X restores where a scene offers
// that (R).
//
// Controllers are opened when SDL reports them added and closed when removed; SDL reports them
// only once EnableDevices() has started its game-controller subsystem.
class GameControllerInput : public InputSource {
  public:
    // Stick travel that reads as zero, against the drift of worn sticks.
    static constexpr float kDeadZone = 0.2f;
    // Look-axis units per second at full deflection: 36 turns 180 degrees a second at the look
    // sensitivity of 5.
    static constexpr float kDefaultLookRate = 36.0f;
    static constexpr float kTriggerPressed = 0.5f;
    // A stalled frame must not fling the view round.
    static constexpr double kLongestLookStep = 0.1;

    GameControllerInput();
    ~GameControllerInput() override;
    GameControllerInput(const GameControllerInput&) = delete;
    GameControllerInput& operator=(const GameControllerInput&) = delete;

    // Starts SDL's game-controller subsystem (the windowed app calls it once); controllers already
    // plugged in are then reported as added. False, with SDL's error logged, when it cannot start.
    static bool EnableDevices();

    bool HandleEvent(const SDL_Event& event);
    void Poll(long frame, InputFrame& into) override;
    // The look rate from its default and the tuning's controllerLook.
    void Tune(const InputTuning& tuning) override;

    // Takes the dead zone out of a stick (axes in [-1, 1], any orientation) and rescales the rest
    // so that deflection starts from zero; the result is at most 1 long.
    static glm::vec2 ApplyDeadZone(glm::vec2 stick);

    float lookRate = kDefaultLookRate;
    // Seconds of real time; the look stick turns by rate x time between polls.
    std::function<double()> clock;

  private:
    enum Button { kJump, kUse, kPlace, kButtonCount };
    void Reset();

    std::map<SDL_JoystickID, SDL_GameController*> open_;
    float axes_[SDL_CONTROLLER_AXIS_MAX] = {};
    bool buttons_[kButtonCount] = {};
    bool tapped_[kButtonCount] = {};
    std::vector<Key> keys_;
    std::optional<double> lastPoll_;
};

}  // namespace engine
