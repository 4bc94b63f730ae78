#pragma once

#include <optional>

#include "world/List2D.h"
#include "world/Vector3i.h"

// The world generator's record of chunk columns (chunk x, chunk z): which ones it has taken, and
// the nearest one it has not.
class ColumnMap {
  public:
    class ColumnChunk {
      public:
        bool built = false;
    };

    // The column's record, made (not built) if missing.
    ColumnChunk& GetColumnChunk(int x, int z) { return *columns.GetInstance(x, z); }
    void SetBuilt(int x, int z) { GetColumnChunk(x, z).built = true; }
    // Makes the record as a side effect.
    bool IsBuilt(int x, int z) { return GetColumnChunk(x, z).built; }

    // The nearest column within radius rad of (cx, cz) that is not built, as (x, 0, z); ties keep
    // the first in the scan order (smallest z, then smallest x). None, with one log line, for a
    // centre outside the world's reach or a radius above kMaxRadius.
    std::optional<Vector3i> GetClosestEmptyColumn(int cx, int cz, int rad);

    static constexpr int kMaxRadius = 64;
    List2D<ColumnChunk> columns;

  private:
    bool refusedReported_ = false;
};
