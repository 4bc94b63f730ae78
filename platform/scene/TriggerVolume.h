#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {

// A sphere or axis-aligned box, offset from its object, that reports overlaps with other volumes
// at each physics step as OnTriggerEnter / OnTriggerExit to the components of both objects.
class TriggerVolume : public Component {
  public:
    enum class Shape { Sphere, Box };

    Shape shape = Shape::Sphere;
    glm::vec3 center{0.0f};  // offset in the object's frame (rotated, not scaled)
    float radius = 0.5f;
    glm::vec3 size{1.0f};  // full box extent, axis-aligned in world space

    static TriggerVolume* AddSphere(GameObject& o, float radius, glm::vec3 center = glm::vec3(0));
    static TriggerVolume* AddBox(GameObject& o, glm::vec3 size, glm::vec3 center = glm::vec3(0));

    glm::vec3 worldCenter() const;
    bool Overlaps(const TriggerVolume& other) const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
