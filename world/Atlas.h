#pragma once

#include <memory>
#include <string>

namespace engine {
class Material;  // platform/Material.h
}

// A texture atlas: a grid of width x height tiles, the material whose main texture is the atlas
// image (sub-mesh i of a chunk mesh is drawn with the material of atlas i), and whether the atlas
// has transparent texels; blocks of such an atlas are see-through for face culling and for light.
class Atlas {
  public:
    Atlas() = default;
    Atlas(std::string name_, int width_, int height_, bool alpha_ = false)
        : name(std::move(name_)), width(width_), height(height_), alpha(alpha_) {}

    const std::string& GetName() const { return name; }
    void SetMaterial(std::shared_ptr<engine::Material> m) { material = std::move(m); }
    const std::shared_ptr<engine::Material>& GetMaterial() const { return material; }
    void SetWidth(int w) { width = w; }
    int GetWidth() const { return width; }
    void SetHeight(int h) { height = h; }
    int GetHeight() const { return height; }
    void SetAlpha(bool a) { alpha = a; }
    bool IsAlpha() const { return alpha; }
    float GetTileSizeX() const { return 1.0f / static_cast<float>(width); }
    float GetTileSizeY() const { return 1.0f / static_cast<float>(height); }

    std::string name;
    int width = 1;
    int height = 1;
    std::shared_ptr<engine::Material> material;
    bool alpha = false;
};
