#include "meshing/ChunkNeighbourhood.h"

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

uint8_t AtLeastOne(uint8_t stored) {
    return stored > 1 ? stored : 1;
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
                        for (int i = 0; i < n; ++i) {
                            const BlockData cell = chunk ? chunk->blocks[src + i] : BlockData();
                            blocks_[row + i] = cell;
                            const bool opaque = !cell.IsAlpha();
                            flags_[row + i] = static_cast<uint8_t>(
                                (opaque ? OPAQUE : 0) |
                                (opaque && cell.block->GetKind() == BlockKind::Cube ? OPAQUE_CUBE
                                                                                    : 0));
                        }
                        for (int i = 0; i < n; ++i)
                            lights_[row + i] = light ? AtLeastOne(light->chunk[src + i]) : 1;
                        const int32_t y = Vector3i::Wrap(int64_t{baseY} + ly);
                        for (int i = 0; i < n; ++i) {
                            if (rays && rays->chunk[static_cast<size_t>((x0 + i) | (lz << 4))] <= y)
                                sunLights_[row + i] = SunLightMap::MAX_LIGHT;
                            else
                                sunLights_[row + i] =
                                    scattered ? AtLeastOne(scattered->chunk[src + i]) : 1;
                        }
                    }
            }
}
