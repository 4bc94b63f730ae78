#include "creatures/HitFlash.h"

#include "options/Options.h"

glm::vec4 HitFlash::Color() {
    return Options::ReduceFlashes() ? kSoft : kRed;
}
