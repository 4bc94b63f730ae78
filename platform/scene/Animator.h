#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Component.h"

namespace engine {

class Transform;

// Simple procedural animation of an object's children, driven by named triggers. Each state is a
// motion: a function that poses the children, given the seconds since the state began, starting
// from their rest pose (the pose they had when the animator started). A trigger with a state's
// name switches to that state in the next frame and is used up; a state with a duration goes on to
// its `next` state when it ends.
class Animator : public Component {
  public:
    struct Motion {
        // 0: runs until another state takes over.
        float duration = 0.0f;
        std::string next;
        // Poses the object's children; `pose` starts as the rest pose each frame.
        std::function<void(Animator& self, float seconds)> apply;
    };

    std::string defaultState = "Idle";
    float speed = 1.0f;

    void AddState(const std::string& name, Motion motion);
    bool HasState(const std::string& name) const { return states_.count(name) > 0; }
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const { return triggers_.count(name) > 0; }
    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }

    // Sets a descendant (found by name, at any depth) to its rest pose turned by `degrees` (Euler)
    // and moved by `offset`. For use inside motions.
    void Pose(const std::string& child, const glm::vec3& degrees,
              const glm::vec3& offset = glm::vec3(0.0f));

    // Ready-made motions: one swing of a child about an axis out and back over `duration`; two or
    // more children swinging in turn (legs, arms) with a period; a child bobbing up and down.
    static Motion Swing(std::string child, glm::vec3 axisDegrees, float duration,
                        std::string next = "Idle");
    static Motion Alternate(std::vector<std::string> children, glm::vec3 axisDegrees, float period);
    static Motion Bob(std::string child, float height, float period);
    static Motion Still();

    void Start() override;
    void Update() override;

  private:
    struct Rest {
        Transform* transform;
        glm::vec3 position;
        glm::quat rotation;
    };
    void CaptureRest(Transform& t);
    void RestoreRest();
    void Enter(const std::string& state);

    std::map<std::string, Motion> states_;
    std::set<std::string> triggers_;
    std::map<std::string, Rest> rest_;
    std::string current_;
    float time_ = 0.0f;
};

}  // namespace engine
