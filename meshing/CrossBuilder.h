#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "meshing/MeshBuilder.h"
#include "world/Vector3i.h"

class Map;

// A plant: two vertical quads crossing on the cell's diagonals, each listed in both windings so
// both sides show. Always built, even when enclosed, and lit by its own cell without smoothing.
class CrossBuilder {
  public:
    static constexpr std::array<glm::vec3, 8> vertices = {{
        {-0.5f, -0.5f, -0.5f},
        {-0.5f, 0.5f, -0.5f},
        {0.5f, 0.5f, 0.5f},
        {0.5f, -0.5f, 0.5f},
        {-0.5f, -0.5f, 0.5f},
        {-0.5f, 0.5f, 0.5f},
        {0.5f, 0.5f, -0.5f},
        {0.5f, -0.5f, -0.5f},
    }};
    // Pointing up, as the top of the ground a plant stands on: the blades take the ground's
    // shade and not the darker one of a block's side, so a tuft does not stand out dark.
    static constexpr std::array<glm::vec3, 8> normals = {{
        {0, 1, 0},
        {0, 1, 0},
        {0, 1, 0},
        {0, 1, 0},
        {0, 1, 0},
        {0, 1, 0},
        {0, 1, 0},
        {0, 1, 0},
    }};
    static constexpr std::array<int32_t, 24> indices = {2, 1, 0, 3, 2, 0, 0, 2, 3, 0, 1, 2,
                                                        6, 5, 4, 7, 6, 4, 4, 6, 7, 4, 5, 6};

    static void Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                      MeshBuilder& mesh, bool onlyLight);
    static void BuildCross(const glm::vec3& localPos, const Vector3i& worldPos, const Map& map,
                           MeshBuilder& mesh);
    static void BuildCrossLight(const Map& map, const Vector3i& pos, MeshBuilder& mesh);
};
