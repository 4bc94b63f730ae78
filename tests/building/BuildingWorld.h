#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "building/BlockCursor.h"
#include "building/Builder.h"
#include "character/CharacterCollider.h"
#include "platform/core/MathUtil.h"
#include "platform/gui/GUI.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "scenes/BuildingScene.h"
#include "survival/PlayerCOntr.h"
#include "tests/support/BlockSetBuilder.h"
#include "world/Block.h"
#include "world/BlockSet.h"
#include "world/Map.h"

// A headless engine with one loaded scene (named as asked) holding a block set and a map. The
// block set has "Stone" and "Glass" cubes, then `extraBlocks` numbered cubes; every atlas has a
// small texture so previews draw. Input is a scripted timeline that tests extend as they go: an
// event added for `now()` lands in the next Step.
class BuildingWorld {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit BuildingWorld(const std::string& sceneName = "Game", int extraBlocks = 0)
        : engine(engine::Engine::Options{
              .seed = 5, .settingsPath = ::testing::TempDir() + "building.settings"}) {
        script = std::make_shared<engine::ScriptedInput>();
        engine.input().AddSource(script);
        BlockSetBuilder builder;
        builder.WithMaterials(8);
        for (int i = 0; i < 2; ++i) builder.AddAtlas("atlas" + std::to_string(i), 4, 4, i == 1);
        auto addCube = [&](const std::string& name, int atlas, engine::Rect face) {
            Cube* cube = builder.AddCube(name, builder.atlases()[atlas]);
            BlockSetBuilder::SetFaces(*cube, face);
            return cube;
        };
        stone = addCube("Stone", 0, {0, 0, 0.25f, 0.25f});
        glass = addCube("Glass", 1, {0.25f, 0, 0.25f, 0.25f});
        for (int i = 0; i < extraBlocks; ++i)
            addCube("Block" + std::to_string(i), 0, {0.25f * float(i % 4), 0.5f, 0.25f, 0.25f});
        atlases = builder.atlases();
        blocks = builder.blocks();
        engine.RegisterScene(sceneName, [this](engine::Scene& scene) {
            engine::GameObject* world = scene.Create("World");
            blockSet = world->AddComponent<BlockSet>(atlases, blocks);
            map = world->AddComponent<Map>();
        });
        engine.LoadSceneNow(sceneName);
    }

    // A player standing at `feet` with the collider's default shape, a camera 1.6 above the feet,
    // hands holding `weapon` and a builder with the real cursor. Turn it with Look.
    Builder* AddPlayer(const glm::vec3& feet, const std::string& weapon = "no") {
        engine::Scene& scene = engine.scene();
        player = scene.Create("Player");
        player->transform().SetPosition(feet);
        player->AddComponent<CharacterCollider>();
        camera = scene.Create("Camera", &player->transform());
        camera->transform().localPosition = {0, 1.6f, 0};
        camera->AddComponent<engine::Camera>();
        engine::GameObject* hands = scene.Create("Hands", &camera->transform());
        hands->tag = "Hand";
        hands->AddComponent<PlayerCOntr>()->name_weapon = weapon;
        builder = player->AddComponent<Builder>();
        builder->cursorTemplate = BlockCursor::Template();
        ConnectHands(*builder);
        return builder;
    }
    // The game's set-up: a player with its collider and camera, then everything building adds
    // (hands, builder, the "GUI" object).
    Builder* AddGame(const glm::vec3& feet) {
        engine::Scene& scene = engine.scene();
        player = scene.Create("Player");
        player->transform().SetPosition(feet);
        player->AddComponent<CharacterCollider>();
        camera = scene.Create("Camera", &player->transform());
        camera->transform().localPosition = {0, 1.6f, 0};
        camera->AddComponent<engine::Camera>();
        builder = AddBuildingToScene(scene, *player, *camera);
        gui = scene.Find("GUI");
        return builder;
    }
    // Heading of the body and pitch of the camera, degrees (pitch 90 looks straight down).
    void Look(float heading, float pitch) {
        player->transform().localRotation = engine::EulerToQuat({0, heading, 0});
        camera->transform().localRotation = engine::EulerToQuat({pitch, 0, 0});
    }

    void Fill(const Block* block, Vector3i from, Vector3i to) {
        for (int x = from.x; x <= to.x; ++x)
            for (int y = from.y; y <= to.y; ++y)
                for (int z = from.z; z <= to.z; ++z) map->SetBlock(block, x, y, z);
    }

    long now() const { return engine.frameCount(); }
    void Key(engine::Key key, long frame = -1) {
        engine::ScriptedInput::Event e;
        e.frame = frame < 0 ? now() : frame;
        e.kind = engine::ScriptedInput::Event::Kind::Key;
        e.key = key;
        script->Add(e);
    }
    void Pointer(int button, bool down, glm::vec2 at = {640, 360}, long frame = -1) {
        engine::ScriptedInput::Event e;
        e.frame = frame < 0 ? now() : frame;
        e.kind = engine::ScriptedInput::Event::Kind::Pointer;
        e.pointer = button;
        e.down = down;
        e.x = at.x;
        e.y = at.y;
        script->Add(e);
    }
    // A press in the next frame and the release in the one after.
    void Click(int button, glm::vec2 at = {640, 360}) {
        Pointer(button, true, at);
        Pointer(button, false, at, now() + 1);
        Step(2);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }

    // Screen rectangles of the previews drawn in the latest GUI pass, in drawing order.
    std::vector<engine::GUIDrawCommand> Images() const {
        std::vector<engine::GUIDrawCommand> out;
        for (const auto& c : engine::GUI::drawList().commands())
            if (c.kind == engine::GUIDrawCommand::Kind::Image) out.push_back(c);
        return out;
    }

    engine::Engine engine;
    std::shared_ptr<engine::ScriptedInput> script;
    std::vector<std::shared_ptr<Atlas>> atlases;
    std::vector<std::shared_ptr<Block>> blocks;
    const Block* stone = nullptr;
    const Block* glass = nullptr;
    BlockSet* blockSet = nullptr;
    Map* map = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* camera = nullptr;
    Builder* builder = nullptr;
    engine::GameObject* gui = nullptr;
};
