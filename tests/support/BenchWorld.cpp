#include "tests/support/BenchWorld.h"

#include "world/ChunkRendererBase.h"

BenchWorld::BenchWorld()
    : BlockWorld(engine::Engine::Options{.seed = 7,
                                         .settingsPath = "/nonexistent/blockisle-bench-settings"}) {
    ChunkRendererBase::factory = nullptr;
    BlockSetBuilder blocks;
    auto atlas = blocks.AddAtlas("terrain", 8, 8, false);
    blocks.AddCube("Stone", atlas);
    blocks.AddCube("Dirt", atlas);
    blocks.AddCube("Lamp", atlas, 15);
    Create(blocks, "World");
}
