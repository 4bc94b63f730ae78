#include "character/PlayerStart.h"

#include <optional>

#include "generation/WorldGenerator.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "world/Map.h"

namespace {

// A top a player can stand on: solid and opaque (not water, not a tree crown).
bool IsLand(const Map& map, int x, int z, int& top) {
    top = map.GetMaxY(x, z);
    const BlockData cell = map.GetBlock(x, top, z);
    return cell.IsSolid() && !cell.IsAlpha();
}

glm::vec3 Feet(int x, int top, int z) {
    return glm::vec3(static_cast<float>(x), static_cast<float>(top) + 0.5f, static_cast<float>(z));
}

}  // namespace

void PlayerStart::Start() {
    if (WorldGenerator* g = engine().scene().FindObjectOfType<WorldGenerator>())
        generator_ = g->handle<WorldGenerator>();
    for (const auto& c : gameObject().components()) {
        if (c.get() == this || !c->enabled()) continue;
        c->SetEnabled(false);
        held_.push_back(c->handle());
    }
}

void PlayerStart::Update() {
    if (placed) return;
    const WorldGenerator* generator = generator_.get();
    std::optional<glm::vec3> start = generator ? FindStart(*generator) : std::nullopt;
    if (resumeAt) start = generator && generator->time_loading >= 1 ? resumeAt : std::nullopt;
    if (!start) {
        transform().SetPosition(glm::vec3(0.0f, waitHeight, 0.0f));
        return;
    }
    transform().SetPosition(*start);
    Release();
}

std::optional<glm::vec3> PlayerStart::FindStart(const WorldGenerator& generator) {
    const Map* map = generator.map;
    if (!map || generator.time_loading < 1) return std::nullopt;  // column (0, 0) comes first
    int top = 0;
    if (IsLand(*map, 0, 0, top)) return Feet(0, top, 0);
    if (generator.time_loading < WorldGenerator::LOADING_COLUMNS) return std::nullopt;

    // The nearest land cell column of the loaded disc (cx^2 + cz^2 <= 13), first in scan order.
    std::optional<glm::vec3> best;
    long bestDistance = 0;
    for (int x = -4 * 16; x < 4 * 16; ++x)
        for (int z = -4 * 16; z < 4 * 16; ++z) {
            const int cx = x >> 4, cz = z >> 4;
            if (cx * cx + cz * cz > 13) continue;
            const long d = static_cast<long>(x) * x + static_cast<long>(z) * z;
            if (best && d >= bestDistance) continue;
            if (!IsLand(*map, x, z, top)) continue;
            best = Feet(x, top, z);
            bestDistance = d;
        }
    if (best) return best;
    return Feet(0, map->GetMaxY(0, 0), 0);  // all water: float at the origin
}

void PlayerStart::Release() {
    placed = true;
    for (auto& h : held_)
        if (engine::Component* c = h.get()) c->SetEnabled(true);
    held_.clear();
}
