#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

// Box models of the survival items, made by code with vertex colours: axe, pick, sword, shovel
// ("Lopata"), meat and bed. Item models stand upright with the grip at the origin; the bed lies
// along z with its base at y = 0. Each mesh is made once and shared.
class ItemModels {
  public:
    // "Axe", "Pick", "Sword", "Lopata", "Meat", "Bed"; none for any other name.
    static std::shared_ptr<engine::Mesh> Get(const std::string& name);
    // Gives `o` a MeshFilter and a lit MeshRenderer showing the named model.
    static void Attach(engine::GameObject& o, const std::string& name);
};
