#include "content/ItemModels.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "content/BoxModel.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace {

const glm::vec4 kWood{0.55f, 0.36f, 0.18f, 1.0f};
const glm::vec4 kDarkWood{0.38f, 0.24f, 0.12f, 1.0f};
const glm::vec4 kSteel{0.80f, 0.82f, 0.86f, 1.0f};
const glm::vec4 kDarkSteel{0.50f, 0.53f, 0.58f, 1.0f};
const glm::vec4 kGold{0.95f, 0.78f, 0.25f, 1.0f};
const glm::vec4 kMeat{0.72f, 0.18f, 0.15f, 1.0f};
const glm::vec4 kFat{0.92f, 0.75f, 0.68f, 1.0f};
const glm::vec4 kBone{0.95f, 0.93f, 0.86f, 1.0f};
const glm::vec4 kBlanket{0.20f, 0.38f, 0.78f, 1.0f};

// Boxes given by their centre and full size, on the models' shared box mesh builder.
struct Boxes {
    BoxModel model;

    Boxes& Box(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour) {
        model.Box(centre - size * 0.5f, centre + size * 0.5f, colour);
        return *this;
    }
    std::shared_ptr<engine::Mesh> Mesh() const { return model.Build(); }
};

// A handle of `length` rising from the origin.
Boxes Handle(float length) {
    Boxes b;
    b.Box({0, length * 0.5f, 0}, {0.045f, length, 0.045f}, kWood);
    b.Box({0, 0.03f, 0}, {0.055f, 0.06f, 0.055f}, kDarkWood);
    return b;
}

std::shared_ptr<engine::Mesh> Make(const std::string& name) {
    if (name == "Axe") {
        Boxes b = Handle(0.55f);
        b.Box({0.07f, 0.49f, 0}, {0.12f, 0.14f, 0.03f}, kSteel);
        b.Box({0.14f, 0.49f, 0}, {0.03f, 0.18f, 0.035f}, kDarkSteel);
        return b.Mesh();
    }
    if (name == "Pick") {
        Boxes b = Handle(0.55f);
        b.Box({0, 0.53f, 0}, {0.34f, 0.05f, 0.05f}, kSteel);
        b.Box({0.19f, 0.51f, 0}, {0.05f, 0.05f, 0.045f}, kDarkSteel);
        b.Box({-0.19f, 0.51f, 0}, {0.05f, 0.05f, 0.045f}, kDarkSteel);
        return b.Mesh();
    }
    if (name == "Sword") {
        Boxes b;
        b.Box({0, 0.07f, 0}, {0.04f, 0.14f, 0.04f}, kDarkWood);
        b.Box({0, 0.15f, 0}, {0.2f, 0.035f, 0.05f}, kGold);
        b.Box({0, 0.44f, 0}, {0.06f, 0.55f, 0.02f}, kSteel);
        b.Box({0, 0.44f, 0}, {0.015f, 0.55f, 0.025f}, kDarkSteel);
        return b.Mesh();
    }
    if (name == "Lopata") {
        Boxes b = Handle(0.6f);
        b.Box({0, 0.62f, 0}, {0.1f, 0.03f, 0.05f}, kDarkWood);
        b.Box({0, 0.72f, 0}, {0.16f, 0.18f, 0.025f}, kSteel);
        return b.Mesh();
    }
    if (name == "Meat") {
        Boxes b;
        b.Box({0, 0.08f, 0}, {0.2f, 0.13f, 0.14f}, kMeat);
        b.Box({0.02f, 0.15f, 0}, {0.14f, 0.02f, 0.1f}, kFat);
        b.Box({-0.14f, 0.08f, 0}, {0.1f, 0.035f, 0.035f}, kBone);
        b.Box({-0.19f, 0.08f, 0}, {0.03f, 0.06f, 0.06f}, kBone);
        return b.Mesh();
    }
    if (name == "Bed") {
        Boxes b;
        b.Box({0, 0.15f, 0}, {0.95f, 0.2f, 1.9f}, kDarkWood);    // frame
        b.Box({0, 0.3f, 0.1f}, {0.85f, 0.12f, 1.6f}, kBlanket);  // blanket
        b.Box({0, 0.32f, -0.72f}, {0.6f, 0.14f, 0.3f}, kBone);   // pillow
        b.Box({0, 0.45f, -0.92f}, {0.95f, 0.5f, 0.08f}, kWood);  // head board
        for (float x : {-0.42f, 0.42f})
            for (float z : {-0.88f, 0.88f}) b.Box({x, 0.05f, z}, {0.1f, 0.1f, 0.1f}, kWood);
        return b.Mesh();
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<engine::Mesh> ItemModels::Get(const std::string& name) {
    static std::map<std::string, std::shared_ptr<engine::Mesh>> made;
    auto it = made.find(name);
    if (it != made.end()) return it->second;
    return made.emplace(name, Make(name)).first->second;
}

void ItemModels::Attach(engine::GameObject& o, const std::string& name) {
    static const auto material = std::make_shared<engine::Material>("Standard");
    o.AddComponent<engine::MeshFilter>()->sharedMesh = Get(name);
    o.AddComponent<engine::MeshRenderer>()->materials = {material};
}
