#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace engine {

// Draws the mesh of the MeshFilter on the same object, sub-mesh k with materials[k]. Sub-meshes
// without a material are not drawn.
class MeshRenderer : public Component {
  public:
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = true;
    bool receiveShadows = true;

    // The first material, or none.
    std::shared_ptr<Material> material() const;
};

}  // namespace engine
