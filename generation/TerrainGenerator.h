#pragma once

#include "generation/NoiseArray2D.h"
#include "generation/NoiseArray3D.h"
#include "platform/scene/Routine.h"
#include "world/Vector3i.h"

class Block;
class Map;

// Fills chunk columns of an ocean with islands: a sea floor of sand, dirt and stone at heights of
// about 20 to 30, sea water up to WATER_LEVEL, islands of the same materials rising out of it with
// caves cut in, and (once the column's sunlight exists) grass on sunlit dirt. Writes through
// Map::SetBlock only: no light, no meshes.
//
// The height arrays hold the column last passed to Generate, the material arrays the layer last
// generated, so columns must be generated one at a time.
class TerrainGenerator {
  public:
    static constexpr int WATER_LEVEL = 50;

    TerrainGenerator(Map& map, engine::Random& random);

    // Generates chunk column (cx, cz) bottom-up, one chunk layer per frame, up to the first layer
    // that nothing reaches.
    engine::Routine Generate(int cx, int cz);
    // One chunk layer with its one-cell border ring; true when anything in it was generated. The
    // material arrays must have been generated for this chunk.
    bool GenerateChunk(const Vector3i& chunkPos);

    int GetTerrainHeight(int x, int z) const {
        return static_cast<int>(terrainNoise.GetNoise(x, z) * 10) + 20;
    }
    int GetIslandHeight(int x, int z) const {
        return static_cast<int>(islandNoise.GetNoise(x, z) * 50) + 20;
    }
    void GenerateBlockForBaseTerrain(const Vector3i& worldPos);
    void GenerateBlockForIsland(const Vector3i& worldPos);
    static bool IsInRange(float val, float min, float max) { return min <= val && val <= max; }

    // Grass on dirt at or above the water level whose upper neighbour has sunlight of at least 6,
    // over column (cx, cz) and its border ring.
    void GeneratePlants(int cx, int cz);

    // Sand, dirt, stone or nothing for a material noise value; later ranges win on shared ends.
    const Block* MaterialFor(float n) const;

    NoiseArray2D terrainNoise;
    NoiseArray3D terrainNoise3D;
    NoiseArray2D islandNoise;
    NoiseArray3D islandNoise3D;
    NoiseArray3D caveNoise3D;
    Map& map;
    const Block* water = nullptr;
    const Block* grass = nullptr;
    const Block* dirt = nullptr;
    const Block* sand = nullptr;
    const Block* stone = nullptr;

  private:
    void PlaceMaterial(float n, const Vector3i& worldPos);
};
