#pragma once

#include <memory>

#include "platform/scene/Prefab.h"

namespace engine {
class Mesh;
}

// The cursor that marks the pointed cell: a thin dark wire cube on the cell's edges, centred on
// its object.
class BlockCursor {
  public:
    // Half the side of the cube along the middle of its edges, and their thickness: each bar
    // straddles its edge, so it stands out of every face that meets there, and shows wherever
    // one of those faces can be seen, also where a neighbour block covers the other. (Bars held
    // clear of the faces sank into the neighbours and left the outline with missing edges.)
    static constexpr float kHalfSize = 0.5f;
    static constexpr float kThickness = 0.045f;

    // The twelve edges as thin bars, six faces each, all in one sub-mesh.
    static std::shared_ptr<engine::Mesh> BuildMesh();
    // A template whose object carries the mesh with a dark unlit material.
    static engine::Prefab Template();
};
