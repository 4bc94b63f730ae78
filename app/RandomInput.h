#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/InputSource.h"

// A seeded random player for soak runs: walks, looks, jumps, removes and places blocks, opens the
// picker and clicks in it, pauses and resumes. The same seed gives the same input every run.
// Each action is one row of a table (a name, a weight and what it does over its frames), so a
// new action (eating, swinging, sleeping) is one more row.
//
// It plays the world and nothing else: its only click is on the open block picker, it resumes a
// pause it did not ask for, and it never clicks a pause, options or game-over screen (their
// buttons leave the world or quit the game). What is on screen comes from the view it is given;
// without one it never clicks at all.
class RandomInput : public engine::InputSource {
  public:
    // Roaming plays around where it stands; travelling walks straight on in the heading it
    // starts with, jumping and swimming up, so the world is built ever farther from the start.
    enum class Mode { Roaming, Travelling };

    // What is on screen before a frame's input.
    struct View {
        bool pickerOpen = false;  // the block picker, the one window the player clicks in
        bool paused = false;      // the pause screen, or the options screen over it
        // Where the player stands (x and z), when there is one: a travelling player that has
        // not got on for a while turns off its heading.
        std::optional<glm::vec2> ground;
    };

    // What an action delivers in one of its frames; `frame` counts from 0 to `length - 1`.
    struct Act {
        int length = 1;
        std::function<void(int frame, int length, engine::InputFrame& into)> play;
    };
    struct Action {
        std::string name;
        int weight = 1;
        // Builds one run of the action from the generator.
        std::function<Act(std::mt19937_64& rng)> make;
    };

    explicit RandomInput(uint64_t seed, Mode mode = Mode::Roaming);
    void SetView(std::function<View()> view) { view_ = std::move(view); }
    Mode mode() const { return mode_; }

    // The table of actions the player picks from; callers may add rows.
    std::vector<Action>& actions() { return actions_; }
    // How many times each action was started, by name order of the table.
    const std::vector<long>& started() const { return started_; }

    void Poll(long frame, engine::InputFrame& into) override;

  private:
    void Next();
    Mode mode_;
    std::mt19937_64 rng_;
    std::function<View()> view_;
    View seen_;  // this frame's view, for the actions
    std::vector<Action> actions_;
    std::vector<long> started_;
    Act current_;
    size_t currentIndex_ = 0;
    int at_ = 0;
    float walkX_ = 0, walkY_ = 0;  // walking goes on under the other actions
    long sincePause_ = 0;          // frames the pause screen has been up unasked
    long sincePicker_ = 0;         // frames the block picker has been open unasked
    long travelled_ = 0;           // frames of travelling, for the jump rhythm
    glm::vec2 lastGround_{0.0f};   // where the travelling player stood a while ago
    long stuck_ = 0;               // times it was found not getting on
    Act escape_{0, nullptr};       // a travelling player's way out: a dig or a turn
    int escapeAt_ = 0;
};
