#pragma once

#include <glm/glm.hpp>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class Map;

// The shape a character collides with: two spheres of `radius`, the lower one resting on the
// object's position (the feet), the upper one reaching up to `height`. It moves only when told to
// (Move) and is pushed out of the map's solid cells after every move.
class CharacterCollider : public engine::Component {
  public:
    void Awake() override;

    // Moves by `delta`, resolves collisions with the map, records the ground contact of a downward
    // move and the displacement actually made.
    void Move(const glm::vec3& delta);
    // Told about every push-out; the most upward-facing contact of a downward move is the ground.
    void OnCollision(const glm::vec3& point, const glm::vec3& normal);

    bool IsGrounded() const { return groundNormal.y > 0.0f; }
    glm::vec3 GetDeltaPosition() const { return deltaPosition; }

    // Centres of the upper and lower sphere relative to the position.
    glm::vec3 top() const { return {0.0f, height - radius, 0.0f}; }
    glm::vec3 bottom() const { return {0.0f, radius, 0.0f}; }

    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& position);
    const Map* GetMap() const { return map.get(); }

    float height = 1.8f;
    float radius = 0.3f;
    engine::Handle<Map> map;
    glm::vec3 groundPoint{0.0f};
    glm::vec3 groundNormal{0.0f};
    glm::vec3 deltaPosition{0.0f};

  private:
    void FindMap();
};
