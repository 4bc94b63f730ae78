#include "survival/HandsFraming.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

void HandsFraming::Update() {
    const engine::Transform* parent = transform().parent();
    const engine::Camera* camera =
        parent ? parent->gameObject().GetComponent<engine::Camera>() : nullptr;
    const float fov = camera ? camera->fieldOfView : 60.0f;
    const float aspect = static_cast<float>(engine::Screen::width()) /
                         static_cast<float>(std::max(engine::Screen::height(), 1));
    const float halfWidth = std::tan(fov * 0.5f * 3.14159265f / 180.0f) * aspect * kDepth;
    transform().localPosition = glm::vec3(std::min(kRight, halfWidth * 0.6f), -kDown, kDepth);
}
