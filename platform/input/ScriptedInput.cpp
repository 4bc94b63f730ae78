#include "platform/input/ScriptedInput.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A name as JSON writes it, so that a newline in it keeps the message on one line.
std::string Quoted(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::optional<ScriptedInput> ScriptedInput::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read input file '" + path + "'";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto parsed = Parse(ss.str(), error);
    if (!parsed) error = "input file '" + path + "': " + error;
    return parsed;
}

std::optional<ScriptedInput> ScriptedInput::Parse(const std::string& text, std::string& error) {
    using nlohmann::json;
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array()) {
        error = "expected an object with an \"events\" array";
        return std::nullopt;
    }
    ScriptedInput out;
    long lastFrame = 0;
    const auto& events = doc["events"];
    for (size_t i = 0; i < events.size(); ++i) {
        const json& j = events[i];
        const std::string where = "event " + std::to_string(i) + ": ";
        auto fail = [&](const std::string& what) {
            error = where + what;
            return std::nullopt;
        };
        if (!j.is_object()) return fail("not an object");
        if (!j.contains("frame") || !j["frame"].is_number_integer() || j["frame"].get<long>() < 0)
            return fail("needs a \"frame\" number >= 0");
        Event e;
        e.frame = j["frame"].get<long>();
        if (e.frame < lastFrame)
            return fail("frame " + std::to_string(e.frame) + " comes before frame " +
                        std::to_string(lastFrame));
        lastFrame = e.frame;
        auto getDown = [&](bool& down) {
            if (!j.contains("down") || !j["down"].is_boolean()) return false;
            down = j["down"].get<bool>();
            return true;
        };
        // One event drives one thing: a second name would be dropped without a word.
        int named = 0;
        for (const char* k : {"axis", "button", "pointer", "key", "touch"})
            named += j.contains(k) ? 1 : 0;
        if (named > 1) return fail("names more than one of axis, button, pointer, key and touch");
        if (j.contains("touch")) {
            std::string why;
            if (!ParseTouch(j, e, why)) return fail(why);
            out.events_.push_back(std::move(e));
            continue;
        }
        if (j.contains("axis")) {
            if (!j["axis"].is_string()) return fail("\"axis\" must be a name");
            e.kind = Event::Kind::Axis;
            e.name = j["axis"].get<std::string>();
            static const char* kAxes[] = {"Horizontal", "Vertical", "Mouse X", "Mouse Y"};
            bool known = false;
            for (const char* a : kAxes) known = known || e.name == a;
            if (!known) return fail("unknown axis " + Quoted(e.name));
            if (!j.contains("value") || !j["value"].is_number())
                return fail("axis needs a \"value\" number");
            e.value = j["value"].get<float>();
        } else if (j.contains("button")) {
            if (!j["button"].is_string()) return fail("\"button\" must be a name");
            e.kind = Event::Kind::Button;
            e.name = j["button"].get<std::string>();
            if (e.name != "Jump") return fail("unknown button " + Quoted(e.name));
            if (!getDown(e.down)) return fail("button needs \"down\": true or false");
        } else if (j.contains("pointer")) {
            // Compared as read: a number past an int's range must not wrap into 0 or 1.
            const json& pj = j["pointer"];
            if (!pj.is_number_integer()) return fail("\"pointer\" must be 0 or 1");
            if (pj != 0 && pj != 1) return fail("unknown pointer " + pj.dump());
            e.kind = Event::Kind::Pointer;
            e.pointer = pj.get<int>();
            if (!getDown(e.down)) return fail("pointer needs \"down\": true or false");
        } else if (j.contains("key")) {
            if (!j["key"].is_string()) return fail("\"key\" must be a name");
            e.kind = Event::Kind::Key;
            e.name = j["key"].get<std::string>();
            auto k = KeyFromName(e.name);
            if (!k) return fail("unknown key " + Quoted(e.name));
            e.key = *k;
        } else if (j.contains("x") && j.contains("y")) {
            e.kind = Event::Kind::Move;
        } else {
            return fail("names no axis, button, pointer or key");
        }
        if (j.contains("x") || j.contains("y")) {
            if (!j.contains("x") || !j.contains("y") || !j["x"].is_number() || !j["y"].is_number())
                return fail("\"x\" and \"y\" go together and are numbers");
            e.x = j["x"].get<float>();
            e.y = j["y"].get<float>();
        }
        out.events_.push_back(std::move(e));
    }
    return out;
}

void ScriptedInput::Poll(long frame, InputFrame& into) {
    // Every event of a frame lands together; keys only in their own frame.
    std::vector<Key> keys;
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const Event& e = events_[next_++];
        if (e.x && e.kind != Event::Kind::Touch) {
            px_ = e.x;
            py_ = e.y;
        }
        switch (e.kind) {
            case Event::Kind::Axis:
                axes_[e.name] = e.value;
                break;
            case Event::Kind::Button:
                buttons_[e.name] = e.down;
                break;
            case Event::Kind::Pointer:
                pointers_[e.pointer] = e.down;
                break;
            case Event::Kind::Key:
                if (e.frame == frame) keys.push_back(e.key);
                break;
            case Event::Kind::Move:
                break;
            case Event::Kind::Touch:
                if (onTouch) onTouch(e);
                break;
        }
    }
    for (auto& [name, v] : axes_) into.axes[name] += v;
    for (auto& [name, held] : buttons_)
        if (held) into.buttonsHeld.insert(name);
    for (int i = 0; i < 2; ++i) into.pointerHeld[i] = into.pointerHeld[i] || pointers_[i];
    for (Key k : keys) into.keysPressed.insert(k);
    if (px_) {
        into.pointerX = *px_;
        into.pointerY = *py_;
        into.pointerValid = true;
    }
}

}  // namespace engine
