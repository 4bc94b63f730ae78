#include "survival/InvOpenClose.h"

glm::vec3 InvOpenClose::position_player_sleep{0.0f};
