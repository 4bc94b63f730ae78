#pragma once

// A headless engine with one world object: a block set of stone, dirt and a light-15 lamp, and a map.
#include <memory>
#include <vector>

#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "world/BlockSet.h"
#include "world/ChunkRendererBase.h"
#include "world/Map.h"

class BenchWorld {
public:
    BenchWorld() {
        ChunkRendererBase::factory = nullptr;  // chunks are not drawn here
        auto atlas = std::make_shared<Atlas>("terrain", 8, 8, false);
        auto stone = std::make_shared<Cube>("Stone");
        auto dirt = std::make_shared<Cube>("Dirt");
        auto lamp = std::make_shared<Cube>("Lamp");
        for (const auto& b : {stone, dirt, lamp}) b->SetAtlas(atlas);
        lamp->SetLight(15);
        engine::GameObject* object = engine.scene().Create("World");
        blockSet = object->AddComponent<BlockSet>(std::vector<std::shared_ptr<Atlas>>{atlas},
                                                  std::vector<std::shared_ptr<Block>>{stone, dirt, lamp});
        map = object->AddComponent<Map>();
    }
    const Block* Get(const char* name) const { return blockSet->GetBlock(name); }

    engine::Engine engine{engine::Engine::Options{.seed = 7, .settingsPath = "/nonexistent/blockisle-bench-settings"}};
    BlockSet* blockSet = nullptr;
    Map* map = nullptr;
};
