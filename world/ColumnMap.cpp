#include "world/ColumnMap.h"

#include "platform/core/Log.h"
#include "world/WorldReach.h"

std::optional<Vector3i> ColumnMap::GetClosestEmptyColumn(int cx, int cz, int rad) {
    std::optional<Vector3i> result;
    // A centre outside the reach comes from a broken position: growing the record towards it
    // would ask for an absurd amount of memory.
    if (rad < 0 || rad > kMaxRadius || !WorldReach::IsColumnInReach(cx, cz)) {
        if (!refusedReported_)
            engine::Log::Write("world: column search around (" + std::to_string(cx) + ", " +
                               std::to_string(cz) + ") is out of the world's reach; skipped");
        refusedReported_ = true;
        return result;
    }
    int best = 0;
    const Vector3i center(cx, 0, cz);
    for (int z = cz - rad; z <= cz + rad; ++z)
        for (int x = cx - rad; x <= cx + rad; ++x) {
            const Vector3i column(x, 0, z);
            const int d = Vector3i::DistanceSquared(center, column);
            if (d > rad * rad || IsBuilt(x, z)) continue;
            if (!result || d < best) {
                result = column;
                best = d;
            }
        }
    return result;
}
