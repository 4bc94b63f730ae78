#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "character/CharacterCollider.h"
#include "character/CharacterMotor.h"
#include "creatures/AnimalAI.h"
#include "creatures/ZombieAI.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TriggerVolume.h"
#include "survival/ColliderWeapon.h"
#include "survival/HPUSTGOLOD.h"
#include "survival/PlayerCOntr.h"
#include "world/Block.h"
#include "world/Map.h"

// A headless engine with a map, a stone block type and a player. Frames of 0.02 s run exactly
// one physics step each. Creatures are made bare (a body with a material and a trigger volume);
// `withMotor` adds the collider and walking motor that give them gravity and jumps.
class CreatureWorld {
  public:
    static constexpr float kStep = 0.02f;

    explicit CreatureWorld(const std::string& sceneName = "")
        : engine(engine::Engine::Options{
              .seed = 11, .settingsPath = ::testing::TempDir() + "creatures.settings"}) {
        if (!sceneName.empty()) {
            engine.RegisterScene(sceneName, [](engine::Scene&) {});
            engine.LoadSceneNow(sceneName);
        }
        map = engine.scene().Create("Map")->AddComponent<Map>();
        player = engine.scene().Create("Player");
        player->tag = "Player";
        HPUSTGOLOD::HP_PLAYER = 100;
        HPUSTGOLOD::blood_screen = false;
    }

    // A floor of stone at y = 0 over [x0, x1] x [z0, z1]; its top is at y = 0.5.
    void Floor(int x0, int x1, int z0, int z1) {
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z) map->SetBlock(&stone, x, 0, z);
    }

    ZombieAI* Zombie(glm::vec3 at, bool withMotor = false) {
        engine::GameObject* o = Body("Zombie", at, withMotor, 1.8f);
        o->tag = "Enemy";
        auto* ai = o->AddComponent<ZombieAI>();
        ai->meshzomb = o->transform().Find("Body")->gameObject().handle();
        return ai;
    }

    AnimalAI* Pig(glm::vec3 at, bool withMotor = false) {
        engine::GameObject* o = Body("Pig", at, withMotor, 0.9f);
        auto* ai = o->AddComponent<AnimalAI>();
        ai->meshpig = o->transform().Find("Body")->gameObject().handle();
        ai->meat = engine::Prefab{"Meat", [](engine::GameObject& m) { m.tag = "Meat"; }};
        return ai;
    }

    // The player's weapon tagged `tag` swings into `target` and is gone again. With `inHand`
    // false the same tagged volume only lies there, as a weapon on the ground does.
    void Hit(engine::GameObject& target, const std::string& tag, bool inHand = true) {
        engine::GameObject* w = engine.scene().Create(tag);
        w->tag = tag;
        w->transform().localPosition = target.transform().position() + glm::vec3(0, 0.5f, 0);
        engine::TriggerVolume::AddSphere(*w, 0.2f);
        if (inHand) w->AddComponent<ColliderWeapon>();
        PlayerCOntr::attack = inHand;
        Step(2);  // the hit volume comes on in the swing's first frame
        PlayerCOntr::attack = false;
        engine.scene().Destroy(w);
        Step();
    }

    static glm::vec4 Color(const engine::GameObject& creature) {
        const auto* r =
            creature.transform().Find("Body")->gameObject().GetComponent<engine::MeshRenderer>();
        return r->material()->color;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kStep);
    }
    static int Frames(float seconds) { return static_cast<int>(seconds / kStep + 0.5f); }

    engine::Engine engine;
    Map* map = nullptr;
    engine::GameObject* player = nullptr;
    Cube stone{"Stone"};

  private:
    engine::GameObject* Body(const char* name, glm::vec3 at, bool withMotor, float height) {
        engine::GameObject* o = engine.scene().Create(name);
        o->transform().localPosition = at;
        if (withMotor) {
            auto* c = o->AddComponent<CharacterCollider>();
            c->height = height;
            c->radius = 0.3f;
            o->AddComponent<CharacterMotor>();
        }
        engine::TriggerVolume::AddBox(*o, glm::vec3(0.8f, height, 0.8f),
                                      glm::vec3(0, height / 2, 0));
        engine::GameObject* body = engine.scene().Create("Body", &o->transform());
        body->AddComponent<engine::MeshRenderer>()->materials = {
            std::make_shared<engine::Material>()};
        return o;
    }
};
