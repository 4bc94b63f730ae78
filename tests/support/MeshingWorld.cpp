#include "tests/support/MeshingWorld.h"

#include <string>

#include "meshing/ChunkRenderer.h"
#include "world/BlockData.h"
#include "world/Map.h"

namespace {

Cube* AddCube(BlockSetBuilder& blocks, const char* name, const std::shared_ptr<Atlas>& atlas) {
    const float row = 0.25f * static_cast<float>(blocks.blocks().size() % 4);
    Cube* cube = blocks.AddCube(name, atlas);
    cube->forward = {0.00f, row, 0.125f, 0.25f};
    cube->back = {0.125f, row, 0.125f, 0.25f};
    cube->right = {0.25f, row, 0.125f, 0.25f};
    cube->left = {0.375f, row, 0.125f, 0.25f};
    cube->up = {0.5f, row, 0.125f, 0.25f};
    cube->down = {0.625f, row, 0.125f, 0.25f};
    return cube;
}

}  // namespace

MeshingWorld::MeshingWorld()
    : BlockWorld(engine::Engine::Options{.seed = 1, .settingsPath = "/nonexistent/s"}) {
    ChunkRenderer::Install();
    BlockSetBuilder blocks;
    blocks.WithMaterials();
    for (int i = 0; i < 3; ++i)
        atlases.push_back(blocks.AddAtlas("atlas" + std::to_string(i), 4, 4, i == 1));
    stone = AddCube(blocks, "Stone", atlases[0]);
    dirt = AddCube(blocks, "Dirt", atlases[0]);
    glass = AddCube(blocks, "Glass", atlases[1]);
    marker = AddCube(blocks, "Marker", atlases[2]);
    Fluid* w = blocks.AddFluid("Water", atlases[0]);
    w->face = {0.5f, 0.25f, 0.25f, 0.25f};
    water = w;
    Cactus* c = blocks.AddCactus("Cactus", atlases[0]);
    c->side = {0, 0.5f, 0.25f, 0.25f};
    c->slice = {0.25f, 0.5f, 0.25f, 0.25f};
    cactus = c;
    Cross* p = blocks.AddCross("Plant", atlases[1]);
    p->face = {0.25f, 0.75f, 0.25f, 0.25f};
    plant = p;
    Create(blocks, "Map");
}

void MeshingWorld::Put(const Block* block, const Vector3i& pos, BlockDirection direction) {
    map->SetBlock(BlockData(block, direction), pos);
}

void MeshingWorld::Light(const Vector3i& pos, uint8_t blockLight, uint8_t sunLight) {
    map->GetLightmap().SetLight(blockLight, pos);
    map->GetSunLightmap().SetLight(sunLight, pos);
}

void MeshingWorld::LightBox(const Vector3i& from, const Vector3i& to, uint8_t blockLight,
                            uint8_t sunLight) {
    for (int z = from.z; z <= to.z; ++z)
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x) Light({x, y, z}, blockLight, sunLight);
}
