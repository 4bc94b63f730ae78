#include "character/MapRayIntersection.h"

#include <algorithm>
#include <cmath>

#include "world/Map.h"

float MapRayIntersection::BlockRayIntersection(const glm::vec3& blockPos, const Ray& ray) {
    float tmin = -MISS, tmax = MISS;
    for (int i = 0; i < 3; ++i) {
        const float o = ray.origin[i], d = ray.direction[i];
        const float lo = blockPos[i] - 0.5f, hi = blockPos[i] + 0.5f;
        if (std::abs(d) <= std::numeric_limits<float>::denorm_min()) {
            if (o < lo || o > hi) return MISS;
            continue;
        }
        float t1 = (lo - o) / d, t2 = (hi - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax || tmax < 0) return MISS;
    }
    return tmin > 0 ? tmin : tmax;
}

namespace {
int ToCell(float v) {
    return static_cast<int>(std::nearbyint(v));
}
}  // namespace

std::optional<glm::vec3> MapRayIntersection::Intersection(const Map& map, const Ray& ray,
                                                          float distance) {
    const glm::vec3 o = ray.origin;
    const glm::vec3 e = o + ray.direction * distance;
    const Vector3i a(ToCell(o.x), ToCell(o.y), ToCell(o.z)),
        b(ToCell(e.x), ToCell(e.y), ToCell(e.z));
    Vector3i lo = Vector3i::Min(a, b);
    const Vector3i hi = Vector3i::Max(a, b);
    // Nothing exists below the bottom layer of chunks.
    lo.y = std::max(lo.y, 0);

    // Walk the box chunk by chunk so that the long probes skip the air above the terrain, where no
    // chunk exists, without reading its cells one by one. The minimum does not depend on the order.
    float t = distance;
    const Vector3i clo = Chunk::ToChunkPosition(lo), chi = Chunk::ToChunkPosition(hi);
    for (int cx = clo.x; cx <= chi.x; ++cx)
        for (int cy = clo.y; cy <= chi.y; ++cy)
            for (int cz = clo.z; cz <= chi.z; ++cz) {
                const Chunk* chunk = map.GetChunk({cx, cy, cz});
                if (!chunk) continue;
                const Vector3i base = Chunk::ToWorldPosition({cx, cy, cz}, Vector3i::zero);
                const Vector3i from = Vector3i::Max(lo, base) - base;
                const Vector3i to =
                    Vector3i::Min(hi, base + Vector3i(Chunk::SIZE_X - 1, Chunk::SIZE_Y - 1,
                                                      Chunk::SIZE_Z - 1)) -
                    base;
                for (int x = from.x; x <= to.x; ++x)
                    for (int y = from.y; y <= to.y; ++y)
                        for (int z = from.z; z <= to.z; ++z) {
                            const BlockData block = chunk->GetBlock(x, y, z);
                            if (block.IsEmpty() || block.IsFluid()) continue;
                            const glm::vec3 centre(static_cast<float>(base.x + x),
                                                   static_cast<float>(base.y + y),
                                                   static_cast<float>(base.z + z));
                            t = std::min(t, BlockRayIntersection(centre, ray));
                        }
            }
    if (t == distance) return std::nullopt;
    return o + ray.direction * t;
}

std::optional<Vector3i> MapRayIntersection::Cursor(const Map& map, const Ray& ray, float reach,
                                                   bool inside) {
    const std::optional<glm::vec3> hit = Intersection(map, ray, reach);
    if (!hit) return std::nullopt;
    const glm::vec3 step = ray.direction * kSurfaceOffset;
    const glm::vec3 p = inside ? *hit + step : *hit - step;
    auto cell = [](float v) { return static_cast<int>(std::nearbyint(v)); };
    return Vector3i(cell(p.x), cell(p.y), cell(p.z));
}
