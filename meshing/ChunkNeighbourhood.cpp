#include "meshing/ChunkNeighbourhood.h"

#include <algorithm>

#include "world/Map.h"

ChunkNeighbourhood ChunkNeighbourhood::current;

namespace {

// The local range of neighbour chunk `offset` (-1, 0, 1 along one axis) inside the snapshot.
constexpr int First(int offset) {
    return offset < 0 ? Chunk::SIZE_X - 1 : 0;
}
constexpr int Last(int offset) {
    return offset > 0 ? 0 : Chunk::SIZE_X - 1;
}
// The snapshot coordinate of local coordinate `local` of neighbour chunk `offset`.
constexpr int Slot(int offset, int local) {
    return offset * Chunk::SIZE_X + local + 1;
}

// A light level as the maps read it (a stored 0 reads 1), as a colour channel.
float Level(uint8_t stored) {
    return ChunkNeighbourhood::LEVELS[stored > 1 ? stored : 1];
}

}  // namespace

void ChunkNeighbourhood::Fill(const Map& map, const Vector3i& chunkPos) {
    map_ = &map;
    origin_ = Chunk::ToWorldPosition(chunkPos, Vector3i::zero) - Vector3i::one;
    const LightMap& lightmap = map.GetLightmap();
    const SunLightMap& sun = map.GetSunLightmap();

    // Chunk by chunk over the 27 chunks the snapshot touches, row by row, so each store is looked
    // up once per chunk rather than once per cell. Light levels follow the maps' read rules: a
    // stored 0 or a missing block reads 1; sunlight is 15 in the ray of a column with ray data.
    for (int oz = -1; oz <= 1; ++oz)
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox) {
                const Vector3i c = chunkPos + Vector3i(ox, oy, oz);
                const Chunk* chunk = map.GetChunk(c);
                chunks_[static_cast<size_t>((ox + 1) + 3 * ((oy + 1) + 3 * (oz + 1)))] = chunk;
                const Chunk3D<uint8_t>* light = lightmap.lights.GetChunk(c);
                const Chunk3D<uint8_t>* scattered = sun.lights.GetChunk(c);
                const Chunk2D<int16_t>* rays = sun.rays.GetChunk(c.x, c.z);
                const int32_t baseY = Vector3i::Wrap(int64_t{c.y} * Chunk::SIZE_Y);
                const int x0 = First(ox), n = Last(ox) - First(ox) + 1;
                for (int lz = First(oz); lz <= Last(oz); ++lz)
                    for (int ly = First(oy); ly <= Last(oy); ++ly) {
                        const size_t row =
                            Slot(ox, x0) +
                            SIZE * (Slot(oy, ly) + SIZE * static_cast<size_t>(Slot(oz, lz)));
                        const size_t src = static_cast<size_t>(x0 | (ly << 4) | (lz << 8));
                        FillRow(chunk, light, scattered, rays, src, row, n,
                                Vector3i::Wrap(int64_t{baseY} + ly), x0, lz);
                    }
            }
}

void ChunkNeighbourhood::FillRow(const Chunk* chunk, const Chunk3D<uint8_t>* light,
                                 const Chunk3D<uint8_t>* scattered, const Chunk2D<int16_t>* rays,
                                 size_t src, size_t row, int n, int32_t y, int x0, int lz) {
    // Each store's absence is tested once per row, so the loops below stay branch-light.
    if (chunk) {
        // Runs of one block type are the rule: work its facts out once a run.
        const Block* last = nullptr;
        uint8_t lastFlags = 0;
        for (int i = 0; i < n; ++i) {
            const BlockData& cell = chunk->blocks[src + i];
            if (cell.GetBlock() != last || i == 0) {
                last = cell.GetBlock();
                const bool opaque = !cell.IsAlpha();
                lastFlags = static_cast<uint8_t>(
                    (opaque ? OPAQUE : 0) |
                    (opaque && cell.GetBlock()->GetKind() == BlockKind::Cube ? OPAQUE_CUBE : 0));
            }
            flags_[row + i] = lastFlags;
        }
    } else {
        std::fill_n(&flags_[row], n, uint8_t{0});
    }

    const float dark = Level(1);
    if (light)
        for (int i = 0; i < n; ++i) lights_[row + i] = Level(light->chunk[src + i]);
    else
        std::fill_n(&lights_[row], n, dark);

    if (scattered)
        for (int i = 0; i < n; ++i) sunLights_[row + i] = Level(scattered->chunk[src + i]);
    else
        std::fill_n(&sunLights_[row], n, dark);
    if (rays) {
        const float full = Level(SunLightMap::MAX_LIGHT);
        const size_t column = static_cast<size_t>(x0 | (lz << 4));
        // A select rather than a branch: where the ray starts varies from column to column.
        for (int i = 0; i < n; ++i)
            sunLights_[row + i] = rays->chunk[column + i] <= y ? full : sunLights_[row + i];
    }
}
