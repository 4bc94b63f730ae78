#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Engine.h"
#include "world/BlockSet.h"
#include "world/Map.h"

// A seeded engine with a map object carrying a small block set: one opaque and one see-through
// atlas and the blocks the generators look up by name.
class TestWorld {
  public:
    explicit TestWorld(uint64_t seed = 1)
        : engine(engine::Engine::Options{.seed = seed, .settingsPath = "/dev/null"}) {
        auto opaque = std::make_shared<Atlas>("opaque", 4, 4, false);
        auto clear = std::make_shared<Atlas>("clear", 4, 4, true);
        std::vector<std::shared_ptr<Block>> blocks;
        auto add = [&](std::shared_ptr<Block> b, const std::shared_ptr<Atlas>& a) {
            b->SetAtlas(a);
            blocks.push_back(std::move(b));
        };
        add(std::make_shared<Fluid>("Water"), clear);
        add(std::make_shared<Cube>("Grass"), opaque);
        add(std::make_shared<Cube>("Dirt"), opaque);
        add(std::make_shared<Cube>("Sand"), opaque);
        add(std::make_shared<Cube>("Stone"), opaque);
        add(std::make_shared<Cube>("Wood"), opaque);
        add(std::make_shared<Cube>("Leaves"), clear);
        object = engine.scene().Create("Map");
        blockSet = object->AddComponent<BlockSet>(std::vector{opaque, clear}, std::move(blocks));
        map = object->AddComponent<Map>();
    }

    const Block* Get(const char* name) const { return blockSet->GetBlock(name); }
    // The block name at a cell, "" when empty.
    std::string At(int x, int y, int z) const {
        const BlockData cell = map->GetBlock(x, y, z);
        return cell.IsEmpty() ? "" : cell.GetBlock()->GetName();
    }

    engine::Engine engine;
    engine::GameObject* object = nullptr;
    BlockSet* blockSet = nullptr;
    Map* map = nullptr;
};
