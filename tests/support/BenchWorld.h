#pragma once

#include "tests/support/BlockWorld.h"

// The block world of the benches: a block set of "Stone", "Dirt" and a light-15 "Lamp" on one
// atlas, and a map whose chunks are never drawn (no chunk renderers).
class BenchWorld : public BlockWorld {
  public:
    BenchWorld();
};
