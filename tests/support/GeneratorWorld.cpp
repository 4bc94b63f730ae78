#include "tests/support/GeneratorWorld.h"

#include "world/Map.h"

GeneratorWorld::GeneratorWorld(uint64_t seed)
    : BlockWorld(engine::Engine::Options{.seed = seed, .settingsPath = "/dev/null"}) {
    BlockSetBuilder blocks;
    auto opaque = blocks.AddAtlas("opaque", 4, 4, false);
    auto clear = blocks.AddAtlas("clear", 4, 4, true);
    blocks.AddFluid("Water", clear);
    for (const char* name : {"Grass", "Dirt", "Sand", "Stone", "Wood"})
        blocks.AddCube(name, opaque);
    blocks.AddCube("Leaves", clear);
    Create(blocks, "Map");
}

std::string GeneratorWorld::At(int x, int y, int z) const {
    const BlockData cell = map->GetBlock(x, y, z);
    return cell.IsEmpty() ? "" : cell.GetBlock()->GetName();
}
