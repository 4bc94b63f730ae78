#include "platform/render/RenderSettings.h"

#include "platform/render/Material.h"

namespace engine {

void RenderSettings::Reset() {
    fog = true;
    fogDensity = 0.01f;
    fogColor = {0.75f, 0.85f, 0.95f, 1.0f};
    fogEnd = 0.0f;
    ambientLight = {0.06f, 0.06f, 0.08f, 1.0f};
    skybox.reset();
}

}  // namespace engine
