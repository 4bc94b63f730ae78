#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include "platform/input/InputSource.h"

namespace engine {

// Plays a timeline of inputs: {"events": [{"frame": 3, "axis": "Vertical", "value": 1}, ...]}.
// Axis values, buttons and pointers hold until a later event changes them; keys are pressed in
// their frame only. Pointer events may carry "x" and "y" (pixels) for the GUI. Touch events
// ({"touch": true, "id": 1, "x": 60, "y": 700, "down": true}) are fingers on the screen, handed
// to `onTouch`.
class ScriptedInput : public InputSource {
  public:
    struct Event {
        long frame = 0;
        enum class Kind { Axis, Button, Pointer, Key, Move, Touch } kind = Kind::Axis;
        std::string name;
        float value = 0;
        bool down = false;
        int pointer = 0;
        Key key = Key::None;
        std::optional<float> x, y;
        // A touch: the finger's id; `down` set says it lands (true) or lifts (false), unset that
        // it moves to x, y.
        long finger = 0;
        std::optional<bool> touchDown;
    };
    // Where touch events go, in their frame, before the sources after this one are polled.
    std::function<void(const Event&)> onTouch;

    // Parses the JSON text; on error returns nothing and sets `error` to one line naming the
    // problem.
    static std::optional<ScriptedInput> Parse(const std::string& text, std::string& error);
    static std::optional<ScriptedInput> Load(const std::string& path, std::string& error);

    void Add(Event e) { events_.push_back(std::move(e)); }
    void Poll(long frame, InputFrame& into) override;
    const std::vector<Event>& events() const { return events_; }
    long lastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

  private:
    static bool ParseTouch(const nlohmann::json& j, Event& e, std::string& error);

    std::vector<Event> events_;
    size_t next_ = 0;
    std::map<std::string, float, std::less<>> axes_;
    std::map<std::string, bool, std::less<>> buttons_;
    bool pointers_[2] = {false, false};
    std::optional<float> px_, py_;
};

}  // namespace engine
