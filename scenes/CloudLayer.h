#pragma once

#include <memory>

namespace engine {
class GameObject;
class Material;
class Scene;
class Texture;
}  // namespace engine

// The cloud deck of a world scene: a wide flat sheet high over the sea, tiled with a picture of
// soft clouds painted from noise, that stays over the camera and drifts with the wind, and under
// it a second sheet of almost closed cover for overcast skies. The first sheet's material is the
// weather's cloud material: the weather sets its colour, and its alpha says how overcast the sky
// is (see CloudCover).
class CloudLayer {
  public:
    static constexpr float HEIGHT = 140.0f;
    static constexpr float TILE = 160.0f;

    // The sheets' cover at (x, z) from their middle: 1 near it, down to 0 at their edge.
    static float EdgeFade(float x, float z);

    static std::shared_ptr<engine::Material> MakeMaterial();
    static engine::GameObject* Create(engine::Scene& scene,
                                      const std::shared_ptr<engine::Material>& material);
    // Seamless 128 x 128 cloud picture: white, cover in the alpha channel; `overcast` paints
    // the nearly closed deck.
    static std::shared_ptr<engine::Texture> PaintTexture(bool overcast = false);
};
