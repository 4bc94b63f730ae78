#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "meshing/ChunkRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/render/Material.h"
#include "world/Block.h"
#include "world/BlockSet.h"
#include "world/Map.h"

// A headless engine with a map and a small block set: atlas 0 opaque (stone, dirt, water,
// cactus), atlas 1 see-through (glass, plant), atlas 2 opaque (marker). Every atlas has a
// material of its own, so tests can tell which one a sub-mesh is drawn with.
class MeshingWorld {
  public:
    MeshingWorld() : engine(engine::Engine::Options{.seed = 1, .settingsPath = "/nonexistent/s"}) {
        ChunkRenderer::Install();
        for (int i = 0; i < 3; ++i) {
            auto atlas = std::make_shared<Atlas>("atlas" + std::to_string(i), 4, 4, i == 1);
            atlas->material = std::make_shared<engine::Material>();
            atlases.push_back(atlas);
        }
        stone = AddCube("Stone", 0);
        dirt = AddCube("Dirt", 0);
        glass = AddCube("Glass", 1);
        marker = AddCube("Marker", 2);
        auto w = std::make_shared<Fluid>("Water");
        w->atlas = atlases[0];
        w->face = {0.5f, 0.25f, 0.25f, 0.25f};
        water = w.get();
        blocks.push_back(w);
        auto c = std::make_shared<Cactus>("Cactus");
        c->atlas = atlases[0];
        c->side = {0, 0.5f, 0.25f, 0.25f};
        c->slice = {0.25f, 0.5f, 0.25f, 0.25f};
        cactus = c.get();
        blocks.push_back(c);
        auto p = std::make_shared<Cross>("Plant");
        p->atlas = atlases[1];
        p->face = {0.25f, 0.75f, 0.25f, 0.25f};
        plant = p.get();
        blocks.push_back(p);

        engine::GameObject* object = engine.scene().Create("Map");
        blockSet = object->AddComponent<BlockSet>(atlases, blocks);
        map = object->AddComponent<Map>();
    }

    void Put(const Block* block, const Vector3i& pos,
             BlockDirection direction = BlockDirection::Z_PLUS) {
        map->SetBlock(BlockData(block, direction), pos);
    }
    // Block light and scattered sunlight of one cell (no sun rays exist unless a test sets them).
    void Light(const Vector3i& pos, uint8_t blockLight, uint8_t sunLight) {
        map->GetLightmap().SetLight(blockLight, pos);
        map->GetSunLightmap().SetLight(sunLight, pos);
    }
    // Every cell of the box [from, to] gets the same light.
    void LightBox(const Vector3i& from, const Vector3i& to, uint8_t blockLight, uint8_t sunLight) {
        for (int z = from.z; z <= to.z; ++z)
            for (int y = from.y; y <= to.y; ++y)
                for (int x = from.x; x <= to.x; ++x) Light({x, y, z}, blockLight, sunLight);
    }

    engine::Engine engine;
    std::vector<std::shared_ptr<Atlas>> atlases;
    std::vector<std::shared_ptr<Block>> blocks;
    BlockSet* blockSet = nullptr;
    Map* map = nullptr;
    const Cube* stone = nullptr;
    const Cube* dirt = nullptr;
    const Cube* glass = nullptr;
    const Cube* marker = nullptr;
    const Fluid* water = nullptr;
    const Cactus* cactus = nullptr;
    const Cross* plant = nullptr;

  private:
    const Cube* AddCube(const char* name, int atlas) {
        auto cube = std::make_shared<Cube>(name);
        cube->atlas = atlases[static_cast<size_t>(atlas)];
        // Six different tiles, so a test can tell which rectangle landed on which face.
        const float row = 0.25f * static_cast<float>(blocks.size() % 4);
        cube->forward = {0.00f, row, 0.125f, 0.25f};
        cube->back = {0.125f, row, 0.125f, 0.25f};
        cube->right = {0.25f, row, 0.125f, 0.25f};
        cube->left = {0.375f, row, 0.125f, 0.25f};
        cube->up = {0.5f, row, 0.125f, 0.25f};
        cube->down = {0.625f, row, 0.125f, 0.25f};
        const Cube* raw = cube.get();
        blocks.push_back(std::move(cube));
        return raw;
    }
};
