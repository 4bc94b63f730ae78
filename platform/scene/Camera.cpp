#include "platform/scene/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

// The scene's list holds every camera not yet freed; the state that decides whether one draws
// (alive, enabled, active, depth, tag) is read here, at the time of asking.
static bool Usable(const Camera& c) {
    return c.enabled() && c.lifetime()->alive && c.gameObject().activeInHierarchy();
}

Camera* Camera::current(const Scene& scene) {
    Camera* best = nullptr;
    for (Camera* c : scene.cameras())
        if (Usable(*c) && (!best || c->depth > best->depth)) best = c;
    return best;
}

Camera* Camera::main(const Scene& scene) {
    for (Camera* c : scene.cameras())
        if (Usable(*c) && c->gameObject().tag == "MainCamera") return c;
    return current(scene);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const glm::mat4 world =
        glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

float Camera::VerticalFieldOfView(float aspect) const {
    if (aspect <= 0.0f || aspect >= 1.0f) return fieldOfView;
    // Portrait: the field across is kept at `fieldOfView`, the field up and down grows.
    const float across = std::tan(glm::radians(fieldOfView) * 0.5f);
    return glm::degrees(2.0f * std::atan(across / aspect));
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(VerticalFieldOfView(aspect)), aspect > 0 ? aspect : 1.0f,
                            nearClipPlane, farClipPlane);
}

glm::vec3 Camera::ScreenPointToDirection(const glm::vec2& pixel,
                                         const glm::vec2& screenSize) const {
    const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
    const float tanHalf = std::tan(glm::radians(VerticalFieldOfView(aspect)) * 0.5f);
    const float nx = (pixel.x / screenSize.x) * 2.0f - 1.0f;
    const float ny = 1.0f - (pixel.y / screenSize.y) * 2.0f;
    const glm::vec3 local = glm::normalize(glm::vec3(nx * tanHalf * aspect, ny * tanHalf, 1.0f));
    return transform().TransformDirection(local);
}

}  // namespace engine
