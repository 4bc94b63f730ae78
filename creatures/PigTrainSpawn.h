#pragma once

#include "platform/scene/Component.h"

// The training script's progress flags: each is raised by the game code that sees the player do
// the step (kill a pig, eat meat, remove a block, place one, set the bed down, kill a zombie) and
// read by the script, which waits for them one after another.
class PigTrainSpawn : public engine::Component {
  public:
    static inline bool corutine_pig_dead = false;
    static inline bool meat_eat = false;
    static inline bool block_destroy_train = false;
    static inline bool block_set_train = false;
    static inline bool bed_train_set = false;
    static inline bool zombi_train_die = false;
};
