// Touch events of a scripted input: fingers on the screen, kept apart from the other kinds.
#include <nlohmann/json.hpp>

#include "platform/input/ScriptedInput.h"

namespace engine {

bool ScriptedInput::ParseTouch(const nlohmann::json& j, Event& e, std::string& error) {
    if (!j["touch"].is_boolean() || !j["touch"].get<bool>()) {
        error = "\"touch\" must be true";
        return false;
    }
    for (const char* other : {"axis", "button", "pointer", "key"})
        if (j.contains(other)) {
            error = std::string("a touch cannot also name a ") + other;
            return false;
        }
    if (!j.contains("id") || !j["id"].is_number_integer()) {
        error = "a touch needs an \"id\" number";
        return false;
    }
    e.kind = Event::Kind::Touch;
    e.finger = j["id"].get<long>();
    if (j.contains("down")) {
        if (!j["down"].is_boolean()) {
            error = "\"down\" must be true or false";
            return false;
        }
        e.touchDown = j["down"].get<bool>();
    }
    const bool hasX = j.contains("x"), hasY = j.contains("y");
    if (hasX != hasY || (hasX && (!j["x"].is_number() || !j["y"].is_number()))) {
        error = "\"x\" and \"y\" go together and are numbers";
        return false;
    }
    if (hasX) {
        e.x = j["x"].get<float>();
        e.y = j["y"].get<float>();
    }
    if (!hasX && e.touchDown != false) {
        error = "a touch that lands or moves needs \"x\" and \"y\"";
        return false;
    }
    return true;
}

}  // namespace engine
