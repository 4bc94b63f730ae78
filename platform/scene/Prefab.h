#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A template: a name and a function that fills a freshly created object (components, children).
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
