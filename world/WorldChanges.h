#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "world/BlockData.h"
#include "world/Vector3i.h"

// The cells the player changed, each with the content it was given last (empty for a removed
// block), kept per chunk column. A world regenerated from its seed and these changes is the world
// the player left: the generator writes them back over each column it builds, after its terrain
// and trees, so columns built long after a start get them too, and a neighbour's border pass never
// undoes one.
class WorldChanges {
  public:
    struct Change {
        Vector3i cell;
        BlockData content;
    };

    void Record(const Vector3i& cell, const BlockData& content);
    // The changes inside chunk column (cx, cz), in no particular order.
    const std::vector<Change>* InColumn(int cx, int cz) const;
    // Every change, column by column.
    std::vector<Change> All() const;
    size_t Count() const { return count_; }
    void Clear();

  private:
    static uint64_t ColumnKey(int cx, int cz) {
        return static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32 | static_cast<uint32_t>(cz);
    }
    // A cell's place inside its column: local x and z, then y.
    static uint64_t CellKey(const Vector3i& c) {
        return static_cast<uint64_t>(static_cast<uint32_t>(c.y)) << 8 | (c.x & 15) << 4 |
               (c.z & 15);
    }
    struct Column {
        std::vector<Change> changes;
        std::unordered_map<uint64_t, size_t> index;
    };
    std::unordered_map<uint64_t, Column> columns_;
    size_t count_ = 0;
};
