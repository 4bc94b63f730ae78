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

// A travelling player presses Jump again and again (a jump starts on a press) and holds it most
// of the time, which is also what swims up.
constexpr int kJumpRhythm = 24, kJumpReleased = 4;
// A travelling player that got less than this far in as many frames has run into something.
constexpr int kStuckFrames = 120;
constexpr float kStuckDistance = 1.0f;
// A pause screen the player did not ask for is closed after this many frames.
constexpr long kUnaskedPauseFrames = 10;

// Digs ahead with the bare hand: removes the block at eye height, then the one below it (looking
// down), then the one above (looking up), and looks level again; the way through is then two blocks
// high and a jump has room. The look settles for a few frames before each press.
RandomInput::Act Dig() {
    constexpr float kTilt = 1.8f;  // per frame, four frames: about 36 degrees
    return {72, [](int f, int, engine::InputFrame& into) {
                const int phase = f / 18, at = f % 18;
                static constexpr float kLook[4] = {0.0f, -kTilt, 2 * kTilt, -kTilt};
                if (at < 4) into.axes["Mouse Y"] += kLook[phase];
                if (f == 0) into.keysPressed.insert(engine::Key::Alpha1);  // the bare hand digs
                into.pointerHeld[0] = phase < 3 && at == 14;
            }};
}

// Turns off the heading by a random angle, either way.
RandomInput::Act Turn(std::mt19937_64& rng) {
    const float rate = Uniform(rng, 1.0f, 3.0f) * (Frames(rng, 0, 1) ? 1.0f : -1.0f);
    return Hold(Frames(rng, 10, 40),
                [rate](engine::InputFrame& into) { into.axes["Mouse X"] += rate; });
}

}  // namespace

RandomInput::RandomInput(uint64_t seed, Mode mode) : mode_(mode), rng_(seed) {
    const bool travelling = mode == Mode::Travelling;
    actions_ = {
        {"walk", 6,
         [this, travelling](std::mt19937_64& rng) {
             // A new pace, mostly forward so that the player travels (the look turns it),
             // sometimes standing still; it holds until the next walk. A travelling player
             // walks straight on at full pace.
             const int pick = Frames(rng, 0, 7);
             const bool stand = pick == 0, forward = pick >= 3;
             walkX_ = stand ? 0.0f : Uniform(rng, -0.4f, 0.4f);
             walkY_ = stand ? 0.0f : forward ? Uniform(rng, 0.6f, 1.0f) : Uniform(rng, -1.0f, 1.0f);
             if (travelling) walkX_ = 0.0f, walkY_ = 1.0f;
             return Act{Frames(rng, 20, 240), nullptr};
         }},
        // Looking turns the heading: a travelling player keeps the one it started with.
        {"look", travelling ? 0 : 4,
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
        // Removing clears the way ahead of a travelling player.
        {"remove", 3,
         [](std::mt19937_64& rng) {
             return Hold(Frames(rng, 1, 90),
                         [](engine::InputFrame& into) { into.pointerHeld[0] = true; });
         }},
        {"place", travelling ? 1 : 2,
         [](std::mt19937_64& rng) {
             return Hold(Frames(rng, 1, 20),
                         [](engine::InputFrame& into) { into.pointerHeld[1] = true; });
         }},
        {"picker", 1,
         [this](std::mt19937_64& rng) {
             // Opens the picker, clicks somewhere in its window, closes it. Only the open picker
             // is clicked: whatever else is up may hold a button that leaves the world.
             const float x = Uniform(rng, 0.25f, 0.75f), y = Uniform(rng, 0.2f, 0.8f);
             const int length = Frames(rng, 10, 60);
             return Act{length, [this, x, y](int f, int n, engine::InputFrame& into) {
                            const View& v = seen_;
                            if (!view_) {  // nothing known: opens and closes it, no click
                                if (f == 0 || f == n - 1) into.keysPressed.insert(engine::Key::E);
                                return;
                            }
                            if (f == 0 && !v.pickerOpen && !v.paused)
                                into.keysPressed.insert(engine::Key::E);
                            if (f == n - 1 && v.pickerOpen) into.keysPressed.insert(engine::Key::E);
                            if (!v.pickerOpen || v.paused || f == 0 || f == n - 1) return;
                            into.pointerX = x * static_cast<float>(engine::Screen::width());
                            into.pointerY = y * static_cast<float>(engine::Screen::height());
                            into.pointerValid = true;
                            into.pointerHeld[0] = f == n / 2;
                        }};
         }},
        {"pause", 1,
         [this](std::mt19937_64& rng) {
             // Pauses and resumes; nothing is clicked on the pause screen (it can quit).
             return Act{Frames(rng, 2, 30), [this](int f, int n, engine::InputFrame& into) {
                            const bool known = static_cast<bool>(view_);
                            if ((f == 0 && !(known && seen_.paused)) ||
                                (f == n - 1 && (!known || seen_.paused)))
                                into.keysPressed.insert(engine::Key::Escape);
                        }};
         }},
    };
    started_.assign(actions_.size(), 0);
    if (travelling) walkY_ = 1.0f;  // on its way from the first frame
}

void RandomInput::Next() {
    int total = 0;
    for (const Action& a : actions_) total += a.weight;
    int pick = Frames(rng_, 0, total - 1);
    size_t i = 0;
    while (pick >= actions_[i].weight) pick -= actions_[i++].weight;
    if (started_.size() < actions_.size()) started_.resize(actions_.size(), 0);
    ++started_[i];
    currentIndex_ = i;
    current_ = actions_[i].make(rng_);
    if (current_.length < 1) current_.length = 1;
    at_ = 0;
}

void RandomInput::Poll(long /*frame*/, engine::InputFrame& into) {
    seen_ = view_ ? view_() : View{};
    if (at_ >= current_.length) Next();
    into.axes["Horizontal"] += walkX_;
    into.axes["Vertical"] += walkY_;
    if (mode_ == Mode::Travelling) {
        if (travelled_ % kJumpRhythm >= kJumpReleased) into.buttonsHeld.insert("Jump");
        // Blocked (a cliff, a trunk, a pit): it digs the way ahead clear, or turns.
        if (seen_.ground && travelled_ % kStuckFrames == 0) {
            if (travelled_ > 0 && glm::distance(*seen_.ground, lastGround_) < kStuckDistance)
                escape_ = ++stuck_ % 2 ? Dig() : Turn(rng_);
            lastGround_ = *seen_.ground;
        }
        if (escapeAt_ < escape_.length) escape_.play(escapeAt_++, escape_.length, into);
        if (escapeAt_ >= escape_.length) {
            escapeAt_ = 0;
            escape_ = {0, nullptr};
        }
        ++travelled_;
    }
    const bool pausing = actions_[currentIndex_].name == "pause";
    if (current_.play) current_.play(at_, current_.length, into);
    ++at_;
    // A pause screen that the player did not ask for (it came up under a death or a sleep) is
    // closed the way the player would, with Escape, never by a click.
    sincePause_ = view_ && seen_.paused && !pausing ? sincePause_ + 1 : 0;
    if (sincePause_ >= kUnaskedPauseFrames) {
        into.keysPressed.insert(engine::Key::Escape);
        sincePause_ = 0;
    }
    // Likewise a picker it did not open (placing with no block chosen opens it) is closed,
    // with the picker's own key, so the walk goes on.
    const bool picking = actions_[currentIndex_].name == "picker";
    sincePicker_ = view_ && seen_.pickerOpen && !seen_.paused && !picking ? sincePicker_ + 1 : 0;
    if (sincePicker_ >= kUnaskedPauseFrames) {
        into.keysPressed.insert(engine::Key::E);
        sincePicker_ = 0;
    }
}
