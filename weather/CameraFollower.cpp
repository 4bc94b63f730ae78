#include "weather/CameraFollower.h"

#include <cmath>

#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Transform.h"

glm::vec3 CameraFollower::PlaceFor(const glm::vec3& camera, double seconds) const {
    glm::vec3 p = camera + offset;
    if (!followHeight) p.y = offset.y;
    if (snap > 0.0f) {
        // The drift is kept within one step so long games lose no precision.
        const float dx = float(std::fmod(double(drift.x) * seconds, double(snap)));
        const float dz = float(std::fmod(double(drift.y) * seconds, double(snap)));
        p.x = dx + snap * std::round((camera.x - dx) / snap) + offset.x;
        p.z = dz + snap * std::round((camera.z - dz) / snap) + offset.z;
    }
    return p;
}

void CameraFollower::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return;
    transform().SetPosition(PlaceFor(camera->transform().position(), engine().time().time));
}
