#pragma once

#include <cstdint>
#include <string>

#include "tests/support/BlockWorld.h"

// A seeded block world with the blocks the generators look up by name ("Water", "Grass",
// "Dirt", "Sand", "Stone", "Wood", "Leaves"), on one opaque and one see-through atlas.
class GeneratorWorld : public BlockWorld {
  public:
    explicit GeneratorWorld(uint64_t seed = 1);

    // The block name at a cell, "" when empty.
    std::string At(int x, int y, int z) const;
};
