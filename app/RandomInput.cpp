#include "app/RandomInput.h"

#include "platform/core/Screen.h"

namespace {

float Uniform(std::mt19937_64& rng, float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng);
}
int Frames(std::mt19937_64& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

RandomInput::Act Hold(int length, std::function<void(engine::InputFrame&)> each) {
    return {length, [each](int, int, engine::InputFrame& into) { each(into); }};
}

}  // namespace

RandomInput::RandomInput(uint64_t seed) : rng_(seed) {
    actions_ = {
        {"walk", 6,
         [this](std::mt19937_64& rng) {
             // A new pace, mostly forward so that the player travels (the look turns it),
             // sometimes standing still; it holds until the next walk.
             const int pick = Frames(rng, 0, 7);
             const bool stand = pick == 0, forward = pick >= 3;
             walkX_ = stand ? 0.0f : Uniform(rng, -0.4f, 0.4f);
             walkY_ = stand ? 0.0f : forward ? Uniform(rng, 0.6f, 1.0f) : Uniform(rng, -1.0f, 1.0f);
             return Act{Frames(rng, 20, 240), nullptr};
         }},
        {"look", 4,
         [](std::mt19937_64& rng) {
             const float dx = Uniform(rng, -3.0f, 3.0f), dy = Uniform(rng, -1.5f, 1.5f);
             return Hold(Frames(rng, 5, 60), [dx, dy](engine::InputFrame& into) {
                 into.axes["Mouse X"] += dx;
                 into.axes["Mouse Y"] += dy;
             });
         }},
        {"jump", 3,
         [](std::mt19937_64& rng) {
             return Hold(Frames(rng, 1, 30),
                         [](engine::InputFrame& into) { into.buttonsHeld.insert("Jump"); });
         }},
        {"remove", 3,
         [](std::mt19937_64& rng) {
             return Hold(Frames(rng, 1, 90),
                         [](engine::InputFrame& into) { into.pointerHeld[0] = true; });
         }},
        {"place", 2,
         [](std::mt19937_64& rng) {
             return Hold(Frames(rng, 1, 20),
                         [](engine::InputFrame& into) { into.pointerHeld[1] = true; });
         }},
        {"picker", 1,
         [](std::mt19937_64& rng) {
             // Opens the picker, clicks somewhere in its window, closes it.
             const float x = Uniform(rng, 0.25f, 0.75f), y = Uniform(rng, 0.2f, 0.8f);
             const int length = Frames(rng, 10, 60);
             return Act{length, [x, y](int f, int n, engine::InputFrame& into) {
                            if (f == 0 || f == n - 1) into.keysPressed.insert(engine::Key::E);
                            into.pointerX = x * static_cast<float>(engine::Screen::width());
                            into.pointerY = y * static_cast<float>(engine::Screen::height());
                            into.pointerValid = true;
                            into.pointerHeld[0] = f == n / 2;
                        }};
         }},
        {"pause", 1,
         [](std::mt19937_64& rng) {
             // Pauses and resumes; nothing is clicked on the pause screen (it can quit).
             return Act{Frames(rng, 2, 30), [](int f, int n, engine::InputFrame& into) {
                            if (f == 0 || f == n - 1) into.keysPressed.insert(engine::Key::Escape);
                        }};
         }},
    };
    started_.assign(actions_.size(), 0);
}

void RandomInput::Next() {
    int total = 0;
    for (const Action& a : actions_) total += a.weight;
    int pick = Frames(rng_, 0, total - 1);
    size_t i = 0;
    while (pick >= actions_[i].weight) pick -= actions_[i++].weight;
    if (started_.size() < actions_.size()) started_.resize(actions_.size(), 0);
    ++started_[i];
    current_ = actions_[i].make(rng_);
    if (current_.length < 1) current_.length = 1;
    at_ = 0;
}

void RandomInput::Poll(long /*frame*/, engine::InputFrame& into) {
    if (at_ >= current_.length) Next();
    into.axes["Horizontal"] += walkX_;
    into.axes["Vertical"] += walkY_;
    if (current_.play) current_.play(at_, current_.length, into);
    ++at_;
}
