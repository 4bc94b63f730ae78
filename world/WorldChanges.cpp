#include "world/WorldChanges.h"

void WorldChanges::Record(const Vector3i& cell, const BlockData& content) {
    Column& column = columns_[ColumnKey(cell.x >> 4, cell.z >> 4)];
    const auto [at, added] = column.index.try_emplace(CellKey(cell), column.changes.size());
    if (!added) {
        column.changes[at->second].content = content;
        return;
    }
    column.changes.push_back({cell, content});
    ++count_;
}

const std::vector<WorldChanges::Change>* WorldChanges::InColumn(int cx, int cz) const {
    const auto it = columns_.find(ColumnKey(cx, cz));
    return it == columns_.end() ? nullptr : &it->second.changes;
}

std::vector<WorldChanges::Change> WorldChanges::All() const {
    std::vector<Change> all;
    all.reserve(count_);
    for (const auto& [key, column] : columns_)
        all.insert(all.end(), column.changes.begin(), column.changes.end());
    return all;
}

void WorldChanges::Clear() {
    columns_.clear();
    count_ = 0;
}
