#pragma once

#include "world/Vector3i.h"

namespace engine {
class Random;
}
class Block;
class Map;

// Plants trees: a trunk of eight wood cells under an ellipsoid of leaves (radius 6 across, 3 up
// and down, centred six cells above the foot) that fills only empty cells.
class TreeGenerator {
  public:
    // Looks up "Wood" and "Leaves" in the map's block set.
    explicit TreeGenerator(Map& map);
    TreeGenerator(Map& map, const Block* wood, const Block* leaves)
        : map(&map), wood(wood), leaves(leaves) {}

    // A tree with probability 0.2 (one draw from `random`) when the cell under the foot is "Dirt".
    void Generate(int x, int y, int z, engine::Random& random);
    void GenerateTree(int x, int y, int z);
    void GenerateLeaves(const Vector3i& center);

    Map* map;
    const Block* wood = nullptr;
    const Block* leaves = nullptr;
};
