#include "character/MouseLook.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathUtil.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Transform.h"

void MouseLook::Start() {
    const glm::vec3 e = transform().eulerAngles();
    // Euler angles read back in [0, 360): a camera tilted slightly upwards reads 350, which the
    // pitch limits would turn into looking straight down, so the pitch is taken as a signed angle.
    angles = glm::vec2(e.x > 180.0f ? e.x - 360.0f : e.x, e.y);
}

void MouseLook::Update() {
    const engine::Input& input = engine().input();
    angles += glm::vec2(-input.GetAxis("Mouse Y"), input.GetAxis("Mouse X")) * sensitivity;
    angles.x = std::clamp(angles.x, minimumY, maximumY);
    angles.y = std::fmod(angles.y, 360.0f);  // a long spin keeps its precision
    if (axis == Axis::Y) angles.x = transform().localEulerAngles().x;
    if (axis == Axis::X) angles.y = transform().localEulerAngles().y;
    const glm::quat target = engine::EulerToQuat(glm::vec3(angles.x, angles.y, 0.0f));
    transform().localRotation =
        engine::Slerp(transform().localRotation, target, engine().time().deltaTime * kFollowRate);
}
