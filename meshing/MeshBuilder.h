#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

// The vertex data and per-atlas triangle lists of one mesh being assembled on the CPU.
// Cleared and refilled for every chunk, so the capacity of the largest chunk stays allocated.
class MeshBuilder {
  public:
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;
    // Entry k: the triangles of sub-mesh k, the faces of blocks with atlas id k. A deque, so the
    // lists already handed out stay the same objects when the array grows.
    std::deque<std::vector<int32_t>> indices;

    // The list of sub-mesh `index`, adding empty lists up to it first. The array never shrinks.
    std::vector<int32_t>& GetIndices(int index);
    // Empties every list but keeps the number of index lists.
    void Clear();
    // Copies the contents into `mesh` (made when none) and returns it; with no vertices, empties
    // `mesh` and returns none.
    std::shared_ptr<engine::Mesh> ToMesh(std::shared_ptr<engine::Mesh> mesh) const;
};
