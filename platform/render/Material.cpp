#include "platform/render/Material.h"

namespace engine {

void Material::SetColor(const std::string& key, const glm::vec4& value) {
    colors_[key] = value;
}

glm::vec4 Material::GetColor(const std::string& key, const glm::vec4& fallback) const {
    auto it = colors_.find(key);
    return it == colors_.end() ? fallback : it->second;
}

}  // namespace engine
