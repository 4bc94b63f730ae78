#pragma once

#include <string>
#include <string_view>

// What a test does with the world's object, block set and map comes with it.
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "tests/support/BlockSetBuilder.h"
#include "world/BlockSet.h"
#include "world/Map.h"

// A headless engine with one object holding a block set and a map: the world that tests and
// benches of the world, its light, its meshes and its generators stand on. A fixture makes the
// engine first, then whatever must exist before the world (a chunk-renderer factory), then calls
// Create with its block set.
class BlockWorld {
  public:
    explicit BlockWorld(engine::Engine::Options options);

    // The world object, named `objectName`, with the builder's block set and a map.
    void Create(const BlockSetBuilder& blocks, const std::string& objectName);

    // The first block of that name in the set, or none.
    const Block* Get(std::string_view name) const;

    engine::Engine engine;
    engine::GameObject* object = nullptr;
    BlockSet* blockSet = nullptr;
    Map* map = nullptr;
};
