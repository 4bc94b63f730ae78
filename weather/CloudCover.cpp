#include "weather/CloudCover.h"

#include <algorithm>

void CloudCover::LateUpdate() {
    if (!clouds || !overcast) return;
    const glm::vec4 c = clouds->color;
    overcast->color = glm::vec4(glm::vec3(c), std::clamp(c.a - 1.0f, 0.0f, 1.0f));
}
