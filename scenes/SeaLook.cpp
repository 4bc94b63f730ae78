#include "scenes/SeaLook.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "generation/TerrainGenerator.h"
#include "platform/render/FarSea.h"
#include "platform/render/Material.h"
#include "world/Atlas.h"
#include "world/Block.h"
#include "world/BlockSet.h"

void SeaLook::Apply(const BlockSet& blocks) {
    engine::FarSea::Reset();
    engine::FarSea::enabled = true;
    // The top faces of the highest water cells.
    engine::FarSea::level = static_cast<float>(TerrainGenerator::WATER_LEVEL) + 0.5f;
    const Block* water = blocks.GetBlock(std::string_view("Water"));
    if (!water || water->GetKind() != BlockKind::Fluid || !water->GetAtlas()) return;
    const auto& material = water->GetAtlas()->GetMaterial();
    if (!material || !material->mainTexture) return;
    const engine::Texture& t = *material->mainTexture;
    const Rect face = static_cast<const Fluid*>(water)->face;
    const int x0 = std::clamp(static_cast<int>(face.x * t.width()), 0, t.width() - 1);
    const int x1 = std::clamp(static_cast<int>(face.xMax() * t.width()), x0 + 1, t.width());
    const int y0 = std::clamp(static_cast<int>(face.y * t.height()), 0, t.height() - 1);
    const int y1 = std::clamp(static_cast<int>(face.yMax() * t.height()), y0 + 1, t.height());
    glm::dvec4 sum(0.0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4];
            sum += glm::dvec4(p[0], p[1], p[2], p[3]);
        }
    const glm::vec4 mean = glm::vec4(sum / (255.0 * (x1 - x0) * (y1 - y0)));
    engine::FarSea::surfaceColor = mean * material->color;
}
