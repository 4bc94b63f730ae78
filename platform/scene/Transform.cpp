#include "platform/scene/Transform.h"

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/MathUtil.h"
#include "platform/scene/GameObject.h"

namespace engine {

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

glm::vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& d) {
    SetRotation(EulerToQuat(d));
}
glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
    localRotation = EulerToQuat(d);
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Transform::Rotate(const glm::vec3& d) {
    localRotation = glm::normalize(localRotation * EulerToQuat(d));
}

void Transform::LookAt(const glm::vec3& p) {
    SetRotation(LookRotation(p - position()));
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                  glm::scale(glm::mat4(1.0f), localScale);
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    const glm::vec3 p = localPosition + localRotation * (localScale * local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    const glm::vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    const glm::vec3 unrotated = glm::inverse(localRotation) * (p - localPosition);
    return {localScale.x != 0 ? unrotated.x / localScale.x : 0.0f,
            localScale.y != 0 ? unrotated.y / localScale.y : 0.0f,
            localScale.z != 0 ? unrotated.z / localScale.z : 0.0f};
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return rotation() * local;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this)))
        return;
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* c : children_)
        if (c->owner_.name == childName) return c;
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

}  // namespace engine
