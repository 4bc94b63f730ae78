#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/input/InputSource.h"

// A seeded random player for soak runs: walks, looks, jumps, removes and places blocks, opens the
// picker and clicks in it, pauses and resumes. The same seed gives the same input every run.
// Each action is one row of a table (a name, a weight and what it does over its frames), so a
// new action (eating, swinging, sleeping) is one more row.
class RandomInput : public engine::InputSource {
  public:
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

    explicit RandomInput(uint64_t seed);
    // The table of actions the player picks from; callers may add rows.
    std::vector<Action>& actions() { return actions_; }
    // How many times each action was started, by name order of the table.
    const std::vector<long>& started() const { return started_; }

    void Poll(long frame, engine::InputFrame& into) override;

  private:
    void Next();
    std::mt19937_64 rng_;
    std::vector<Action> actions_;
    std::vector<long> started_;
    Act current_;
    int at_ = 0;
    float walkX_ = 0, walkY_ = 0;  // walking goes on under the other actions
};
