#include "platform/scene/Animator.h"

#include <cmath>

#include "platform/core/MathUtil.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265f;
}

void Animator::AddState(const std::string& name, Motion motion) {
    states_[name] = std::move(motion);
}

void Animator::SetTrigger(const std::string& name) {
    triggers_.insert(name);
}
void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(name);
}

void Animator::CaptureRest(Transform& t) {
    for (Transform* c : t.children()) {
        rest_.try_emplace(c->gameObject().name, Rest{c, c->localPosition, c->localRotation});
        CaptureRest(*c);
    }
}

void Animator::RestoreRest() {
    for (auto& [name, r] : rest_) {
        r.transform->localPosition = r.position;
        r.transform->localRotation = r.rotation;
    }
}

void Animator::Pose(const std::string& child, const glm::vec3& degrees, const glm::vec3& offset) {
    auto it = rest_.find(child);
    if (it == rest_.end()) return;
    it->second.transform->localRotation = it->second.rotation * EulerToQuat(degrees);
    it->second.transform->localPosition = it->second.position + offset;
}

void Animator::Start() {
    CaptureRest(transform());
    if (current_.empty()) Enter(defaultState);
}

void Animator::Enter(const std::string& state) {
    current_ = state;
    time_ = 0.0f;
}

void Animator::Update() {
    // Children made after the start (a weapon put in a hand) join with their current pose.
    CaptureRest(transform());
    for (auto it = triggers_.begin(); it != triggers_.end(); ++it) {
        if (states_.count(*it)) {
            Enter(*it);
            triggers_.erase(it);
            break;
        }
    }
    time_ += engine().time().deltaTime * speed;
    auto st = states_.find(current_);
    if (st == states_.end()) return;
    if (st->second.duration > 0 && time_ >= st->second.duration) {
        const std::string next = st->second.next.empty() ? defaultState : st->second.next;
        Enter(next);
        st = states_.find(current_);
        if (st == states_.end()) return;
    }
    RestoreRest();
    if (st->second.apply) st->second.apply(*this, time_);
}

Animator::Motion Animator::Swing(std::string child, glm::vec3 axisDegrees, float duration,
                                 std::string next) {
    Motion m;
    m.duration = duration;
    m.next = std::move(next);
    m.apply = [child = std::move(child), axisDegrees, duration](Animator& a, float t) {
        a.Pose(child, axisDegrees * std::sin(kPi * std::min(t / duration, 1.0f)));
    };
    return m;
}

Animator::Motion Animator::Alternate(std::vector<std::string> children, glm::vec3 axisDegrees,
                                     float period) {
    Motion m;
    m.apply = [children = std::move(children), axisDegrees, period](Animator& a, float t) {
        for (size_t i = 0; i < children.size(); ++i)
            a.Pose(children[i], axisDegrees * std::sin(2 * kPi * t / period + kPi * float(i)));
    };
    return m;
}

Animator::Motion Animator::Bob(std::string child, float height, float period) {
    Motion m;
    m.apply = [child = std::move(child), height, period](Animator& a, float t) {
        a.Pose(child, glm::vec3(0.0f),
               glm::vec3(0.0f, height * std::sin(2 * kPi * t / period), 0.0f));
    };
    return m;
}

Animator::Motion Animator::Still() {
    return Motion{};
}

}  // namespace engine
