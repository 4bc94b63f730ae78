#include "content/CreatureModels.h"

#include <cmath>
#include <memory>

#include <glm/glm.hpp>

#include "character/CharacterCollider.h"
#include "character/CharacterMotor.h"
#include "content/BoxModel.h"
#include "content/CreatureSounds.h"
#include "creatures/AnimalAI.h"
#include "creatures/CreatureVoice.h"
#include "creatures/ZombieAI.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TriggerVolume.h"

namespace {

constexpr float kTwoPi = 6.28318531f;

using Mesh = std::shared_ptr<engine::Mesh>;
using MaterialPtr = std::shared_ptr<engine::Material>;

// One box model per body part, its pivot at the object's origin.
struct Part {
    const char* name;
    glm::vec3 pivot;
    Mesh mesh;
};

engine::GameObject* AddPart(engine::GameObject& root, const Part& part,
                            const MaterialPtr& material) {
    engine::GameObject* o = root.scene().Create(part.name, &root.transform());
    o->transform().localPosition = part.pivot;
    o->AddComponent<engine::MeshFilter>()->sharedMesh = part.mesh;
    o->AddComponent<engine::MeshRenderer>()->materials = {material};
    return o;
}

Mesh Box(glm::vec3 lo, glm::vec3 hi, glm::vec4 color) {
    return BoxModel().Box(lo, hi, color).Build();
}

void AddBody(engine::GameObject& o, float height, float radius) {
    auto* collider = o.AddComponent<CharacterCollider>();
    collider->height = height;
    collider->radius = radius;
    o.AddComponent<CharacterMotor>();
}

engine::Animator::Motion Wave(std::vector<std::pair<std::string, float>> parts, float degrees,
                              float period) {
    engine::Animator::Motion m;
    m.apply = [parts = std::move(parts), degrees, period](engine::Animator& a, float t) {
        const float s = std::sin(kTwoPi * t / period);
        for (const auto& [name, sign] : parts) a.Pose(name, glm::vec3(degrees * s * sign, 0, 0));
    };
    return m;
}

}  // namespace

engine::Prefab CreatureModels::Zombie() {
    const glm::vec4 skin(0.38f, 0.62f, 0.32f, 1), shirt(0.22f, 0.45f, 0.55f, 1),
        trousers(0.22f, 0.2f, 0.42f, 1), dark(0.08f, 0.1f, 0.06f, 1);
    const std::vector<Part> parts = {
        {"Body", {0, 0.8f, 0}, Box({-0.25f, 0, -0.13f}, {0.25f, 0.66f, 0.13f}, shirt)},
        {"Head",
         {0, 1.46f, 0},
         BoxModel()
             .Box({-0.18f, 0, -0.18f}, {0.18f, 0.34f, 0.18f}, skin)
             .Box({-0.12f, 0.17f, 0.18f}, {-0.04f, 0.23f, 0.19f}, dark)
             .Box({0.04f, 0.17f, 0.18f}, {0.12f, 0.23f, 0.19f}, dark)
             .Box({-0.08f, 0.06f, 0.18f}, {0.08f, 0.09f, 0.19f}, dark)
             .Build()},
        {"LegL", {-0.12f, 0.8f, 0}, Box({-0.11f, -0.8f, -0.11f}, {0.11f, 0, 0.11f}, trousers)},
        {"LegR", {0.12f, 0.8f, 0}, Box({-0.11f, -0.8f, -0.11f}, {0.11f, 0, 0.11f}, trousers)},
        // Arms held out in front, the zombie way.
        {"ArmL", {-0.34f, 1.38f, 0}, Box({-0.08f, -0.08f, -0.05f}, {0.08f, 0.08f, 0.62f}, skin)},
        {"ArmR", {0.34f, 1.38f, 0}, Box({-0.08f, -0.08f, -0.05f}, {0.08f, 0.08f, 0.62f}, skin)},
    };
    auto groan = CreatureSounds::Groan();
    auto hit = CreatureSounds::Hit();
    return engine::Prefab{
        "Zombie", [parts, groan, hit](engine::GameObject& o) {
            o.tag = "Enemy";
            AddBody(o, kZombieHeight, kZombieRadius);
            engine::TriggerVolume::AddBox(o, {0.8f, kZombieHeight, 0.8f},
                                          {0, kZombieHeight / 2, 0});
            auto material = std::make_shared<engine::Material>();
            material->name = "Zombie";
            engine::GameObject* body = nullptr;
            for (const Part& p : parts) {
                engine::GameObject* part = AddPart(o, p, material);
                if (!body) body = part;
            }
            auto* anim = o.AddComponent<engine::Animator>();
            anim->defaultState = "Walk";
            anim->AddState(
                "Walk",
                Wave({{"LegL", 1}, {"LegR", -1}, {"ArmL", -0.15f}, {"ArmR", 0.15f}}, 28, 0.7f));
            anim->AddState("Zomb_attack", Wave({{"ArmL", 1}, {"ArmR", -1}}, 30, 0.5f));
            anim->AddState("Punch", Wave({{"ArmL", 1}, {"ArmR", 1}}, 45, 0.65f));
            o.AddComponent<engine::AudioSource>();
            auto* voice = o.AddComponent<CreatureVoice>();
            voice->clip = groan;
            voice->minInterval = 5;
            voice->maxInterval = 12;
            auto* ai = o.AddComponent<ZombieAI>();
            ai->meshzomb = body->handle();
            ai->hitClip = hit;
        }};
}

engine::Prefab CreatureModels::Pig(const engine::Prefab& meat) {
    const glm::vec4 pink(0.95f, 0.66f, 0.7f, 1), snout(0.85f, 0.5f, 0.55f, 1),
        hoof(0.45f, 0.3f, 0.3f, 1), dark(0.1f, 0.08f, 0.08f, 1);
    auto leg = BoxModel()
                   .Box({-0.07f, -0.28f, -0.07f}, {0.07f, 0, 0.07f}, pink)
                   .Box({-0.071f, -0.35f, -0.071f}, {0.071f, -0.28f, 0.071f}, hoof)
                   .Build();
    const std::vector<Part> parts = {
        {"Body", {0, 0.55f, 0}, Box({-0.26f, -0.2f, -0.42f}, {0.26f, 0.2f, 0.42f}, pink)},
        {"Head",
         {0, 0.62f, 0.42f},
         BoxModel()
             .Box({-0.2f, -0.2f, -0.02f}, {0.2f, 0.2f, 0.3f}, pink)
             .Box({-0.1f, -0.12f, 0.3f}, {0.1f, 0.02f, 0.36f}, snout)
             .Box({-0.15f, 0.05f, 0.3f}, {-0.08f, 0.11f, 0.31f}, dark)
             .Box({0.08f, 0.05f, 0.3f}, {0.15f, 0.11f, 0.31f}, dark)
             .Build()},
        {"LegFL", {-0.15f, 0.35f, 0.28f}, leg},
        {"LegFR", {0.15f, 0.35f, 0.28f}, leg},
        {"LegBL", {-0.15f, 0.35f, -0.28f}, leg},
        {"LegBR", {0.15f, 0.35f, -0.28f}, leg},
    };
    auto grunt = CreatureSounds::Grunt();
    auto hit = CreatureSounds::Hit();
    return engine::Prefab{
        "Pig", [parts, grunt, hit, meat](engine::GameObject& o) {
            AddBody(o, kPigHeight, kPigRadius);
            engine::TriggerVolume::AddBox(o, glm::vec3(0.9f), {0, kPigHeight / 2, 0});
            auto material = std::make_shared<engine::Material>();
            material->name = "Pig";
            engine::GameObject* body = nullptr;
            for (const Part& p : parts) {
                engine::GameObject* part = AddPart(o, p, material);
                if (!body) body = part;
            }
            auto* anim = o.AddComponent<engine::Animator>();
            anim->defaultState = "Walk";
            anim->AddState(
                "Walk", Wave({{"LegFL", 1}, {"LegBR", 1}, {"LegFR", -1}, {"LegBL", -1}}, 25, 0.6f));
            o.AddComponent<engine::AudioSource>();
            auto* voice = o.AddComponent<CreatureVoice>();
            voice->clip = grunt;
            auto* ai = o.AddComponent<AnimalAI>();
            ai->meshpig = body->handle();
            ai->meat = meat;
            ai->hitClip = hit;
        }};
}

engine::Prefab CreatureModels::Probe() {
    return engine::Prefab{"SpawnProbe", [](engine::GameObject&) {}};
}

engine::Prefab CreatureModels::Meat() {
    auto mesh = BoxModel()
                    .Box({-0.18f, 0, -0.12f}, {0.18f, 0.16f, 0.12f}, {0.7f, 0.22f, 0.2f, 1})
                    .Box({0.18f, 0.05f, -0.04f}, {0.3f, 0.11f, 0.04f}, {0.93f, 0.9f, 0.82f, 1})
                    .Build();
    auto material = std::make_shared<engine::Material>();
    material->name = "Meat";
    return engine::Prefab{"Meat", [mesh, material](engine::GameObject& o) {
                              o.tag = "Meat";
                              o.AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
                              o.AddComponent<engine::MeshRenderer>()->materials = {material};
                              engine::TriggerVolume::AddBox(o, {0.6f, 0.4f, 0.6f}, {0, 0.2f, 0});
                          }};
}
