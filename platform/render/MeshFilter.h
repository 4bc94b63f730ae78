#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace engine {

// Holds the mesh resource of its object; a MeshRenderer on the same object draws it.
class MeshFilter : public Component {
  public:
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace engine
