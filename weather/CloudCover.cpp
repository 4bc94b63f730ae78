#include "weather/CloudCover.h"

#include <algorithm>

void CloudCover::LateUpdate() {
    if (!clouds || !overcast) return;
    const glm::vec4 c = clouds->color;
    const float cover = std::clamp(c.a - 1.0f, 0.0f, 1.0f);
    overcast->color = glm::vec4(glm::vec3(c), cover);
    if (engine::GameObject* sheet = overcastSheet.get()) sheet->SetActive(cover > 0.002f);
    if (engine::GameObject* sheet = cloudsSheet.get()) sheet->SetActive(cover < 0.95f);
}
