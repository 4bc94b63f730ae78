#include "generation/TerrainGenerator.h"

#include "world/BlockSet.h"
#include "world/Map.h"

TerrainGenerator::TerrainGenerator(Map& map_, engine::Random& random)
    // Member order is the creation order, which fixes the order of the random draws.
    : terrainNoise(0.02f, random),
      terrainNoise3D(0.033333335f, random),
      islandNoise(0.0055555557f, random),
      islandNoise3D(0.025f, random),
      caveNoise3D(0.025f, random),
      map(map_) {
    terrainNoise.SetOctaves(1);
    islandNoise.SetOctaves(5).SetPersistence(0.5f);
    if (const BlockSet* set = map.GetBlockSet()) {
        water = set->GetBlock("Water");
        grass = set->GetBlock("Grass");
        dirt = set->GetBlock("Dirt");
        sand = set->GetBlock("Sand");
        stone = set->GetBlock("Stone");
    }
}

engine::Routine TerrainGenerator::Generate(int cx, int cz) {
    terrainNoise.GenerateNoise(cx * 16, cz * 16);
    islandNoise.GenerateNoise(cx * 16, cz * 16);
    for (int cy = 0;; ++cy) {
        const Vector3i origin(cx * 16, cy * 16, cz * 16);
        terrainNoise3D.GenerateNoise(origin);
        islandNoise3D.GenerateNoise(origin);
        caveNoise3D.GenerateNoise(origin);
        if (!GenerateChunk(Vector3i(cx, cy, cz))) break;
        co_await engine::NextFrame{};
    }
}

bool TerrainGenerator::GenerateChunk(const Vector3i& chunkPos) {
    bool generated = false;
    const Vector3i base(chunkPos.x * 16, chunkPos.y * 16, chunkPos.z * 16);
    for (int lz = -1; lz <= 16; ++lz) {
        for (int lx = -1; lx <= 16; ++lx) {
            const int x = base.x + lx, z = base.z + lz;
            // Both heights depend on the column only.
            const int terrainHeight = GetTerrainHeight(x, z);
            const int islandHeight = GetIslandHeight(x, z);
            // The layer's 16 cells of this column share one chunk, made on its first write.
            const Vector3i cellChunk = Chunk::ToChunkPosition(x, base.y, z);
            const Vector3i local = Chunk::ToLocalPosition(x, base.y, z);
            Chunk* chunk = map.GetChunk(cellChunk);
            for (int ly = 0; ly < 16; ++ly) {
                const Vector3i w(x, base.y + ly, z);
                if (w.y <= WATER_LEVEL) {
                    generated = true;
                    if (!chunk) chunk = map.GetChunkInstance(cellChunk);
                    if (chunk && chunk->GetBlock(local.x, ly, local.z).IsEmpty())
                        chunk->SetBlock(BlockData(water), local.x, ly, local.z);
                }
                const Block* material = nullptr;
                if (w.y <= terrainHeight) {
                    material = MaterialFor(terrainNoise3D.GetNoise(w));
                    generated = true;
                } else if (w.y <= islandHeight) {
                    if (caveNoise3D.GetNoise(w) <= 0.7f)
                        material = MaterialFor(islandNoise3D.GetNoise(w));
                    generated = true;
                }
                if (material) {
                    if (!chunk) chunk = map.GetChunkInstance(cellChunk);
                    if (chunk) chunk->SetBlock(BlockData(material), local.x, ly, local.z);
                }
            }
        }
    }
    return generated;
}

const Block* TerrainGenerator::MaterialFor(float n) const {
    const Block* block = nullptr;
    if (IsInRange(n, 0.0f, 0.2f)) block = sand;
    if (IsInRange(n, 0.2f, 0.6f)) block = dirt;
    if (IsInRange(n, 0.6f, 1.0f)) block = stone;
    return block;
}

void TerrainGenerator::PlaceMaterial(float n, const Vector3i& worldPos) {
    if (const Block* block = MaterialFor(n)) map.SetBlock(block, worldPos);
}

void TerrainGenerator::GenerateBlockForBaseTerrain(const Vector3i& worldPos) {
    PlaceMaterial(terrainNoise3D.GetNoise(worldPos), worldPos);
}

// GenerateChunk applies the same two rules inline, writing into the chunk directly.
void TerrainGenerator::GenerateBlockForIsland(const Vector3i& worldPos) {
    if (caveNoise3D.GetNoise(worldPos) > 0.7f) return;  // a cave
    PlaceMaterial(islandNoise3D.GetNoise(worldPos), worldPos);
}

void TerrainGenerator::GeneratePlants(int cx, int cz) {
    const SunLightMap& sun = map.GetSunLightmap();
    for (int lz = -1; lz <= 16; ++lz) {
        for (int lx = -1; lx <= 16; ++lx) {
            const int x = cx * 16 + lx, z = cz * 16 + lz;
            for (int y = map.GetMaxY(x, z); y >= WATER_LEVEL; --y) {
                if (dirt && map.GetBlock(x, y, z).GetBlock() == dirt &&
                    sun.GetLight(x, y + 1, z) >= 6)
                    map.SetBlock(grass, x, y, z);
            }
        }
    }
}
