#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class WorldGenerator;

// Puts the player on the ground at the start of a world scene. The player waits, held still high
// over cell column (0, 0) with its other components (motor, look) switched off, until the chunk
// column under it has been generated; then it stands on the top of that column. When that top is
// water it waits for the end of loading and stands on the nearest land cell of the first 45
// columns instead (or on the water when there is none).
class PlayerStart : public engine::Component {
  public:
    // Feet height while waiting; above anything the terrain makes.
    float waitHeight = 140.0f;
    bool placed = false;
    // A continued world: the player stands here instead, once the column under it (the first the
    // loading builds) exists.
    std::optional<glm::vec3> resumeAt;

    void Start() override;
    void Update() override;

    // The feet position on top of the best start column, or none while that is not known yet.
    static std::optional<glm::vec3> FindStart(const WorldGenerator& generator);

  private:
    void Release();
    engine::Handle<WorldGenerator> generator_;
    std::vector<engine::Handle<engine::Component>> held_;
};
