#include "platform/render/MeshRenderer.h"

namespace engine {

std::shared_ptr<Material> MeshRenderer::material() const {
    return materials.empty() ? nullptr : materials.front();
}

}  // namespace engine
