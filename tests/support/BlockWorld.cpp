#include "tests/support/BlockWorld.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "world/BlockSet.h"
#include "world/Map.h"

BlockWorld::BlockWorld(engine::Engine::Options options) : engine(std::move(options)) {}

void BlockWorld::Create(const BlockSetBuilder& blocks, const std::string& objectName) {
    object = engine.scene().Create(objectName);
    blockSet = blocks.AddTo(*object);
    map = object->AddComponent<Map>();
}

const Block* BlockWorld::Get(std::string_view name) const {
    return blockSet->GetBlock(name);
}
