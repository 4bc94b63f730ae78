#pragma once

#include "platform/gui/Sprite.h"

// The training's hint pictures, painted by code on a 32 x 32 grid: 1 the move stick, 2 looking
// around, 3 jumping, 4 a tap that swings, 5 a pig, 6 the meat in the panel, 7 a tap that eats,
// 8 the bare hand chosen, 9 a block taken away, 10 a block put down, 11 the place button,
// 12 the bed, 13 the bed button in the panel. Each is made once and shared.
class TrainingPictures {
  public:
    static constexpr int kCount = 13;
    static constexpr int kSize = 32;

    // Picture `number` (1 to 13); any other number gives an empty picture.
    static const engine::Sprite& Picture(int number);
};
