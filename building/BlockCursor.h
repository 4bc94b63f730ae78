#pragma once

#include <memory>

#include "platform/scene/Prefab.h"

namespace engine {
class Mesh;
}

// The cursor that marks the pointed cell: a thin dark wire cube slightly larger than a cell, so
// its edges stay visible on the block's faces, centred on its object.
class BlockCursor {
  public:
    // Half the side of the cube along the middle of its edges, and their thickness: the bars stay
    // just clear of the block's faces so that neither hides the other.
    static constexpr float kHalfSize = 0.515f;
    static constexpr float kThickness = 0.02f;

    // The twelve edges as thin bars, six faces each, all in one sub-mesh.
    static std::shared_ptr<engine::Mesh> BuildMesh();
    // A template whose object carries the mesh with a dark unlit material.
    static engine::Prefab Template();
};
