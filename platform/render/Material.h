#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace engine {

// How a surface is drawn: a shader chosen by name, a main texture, a main colour and any number
// of further named colours (a sky's "_SkyTint", a fog tint, ...). Plain data; the drawing backend
// reads it every frame, so changes show at once.
class Material {
  public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    std::string name;
    std::string shader = "Standard";
    std::shared_ptr<Texture> mainTexture;
    glm::vec4 color{1.0f};

    void SetColor(const std::string& key, const glm::vec4& value);
    // The named colour, or `fallback` when it was never set.
    glm::vec4 GetColor(const std::string& key, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    bool HasColor(const std::string& key) const { return colors_.count(key) > 0; }
    const std::map<std::string, glm::vec4>& colors() const { return colors_; }

  private:
    std::map<std::string, glm::vec4> colors_;
};

}  // namespace engine
