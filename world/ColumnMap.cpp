#include "world/ColumnMap.h"

std::optional<Vector3i> ColumnMap::GetClosestEmptyColumn(int cx, int cz, int rad) {
    std::optional<Vector3i> result;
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
