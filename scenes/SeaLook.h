#pragma once

class BlockSet;

// Sets the far sea of a world scene from its block set: at the top of the generated sea, with the
// colour and opacity of the "Water" block's picture, so the open ocean beyond the built columns
// matches the water inside them.
class SeaLook {
  public:
    static void Apply(const BlockSet& blocks);
};
