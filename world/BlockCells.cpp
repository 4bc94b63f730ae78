#include "world/BlockCells.h"

#include <vector>

#include "world/Check.h"

namespace {
std::vector<uint16_t>& FreeSlots() {
    static std::vector<uint16_t> free;
    return free;
}
uint16_t nextUnused = 1;
}  // namespace

uint16_t BlockCells::Acquire(const Block* block) {
    auto& free = FreeSlots();
    uint16_t slot = 0;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        if (nextUnused >= kSlots)
            WorldIndexFailure("BlockCells: more live block types than cells can name");
        slot = nextUnused++;
    }
    table_[slot] = block;
    return slot;
}

void BlockCells::Release(uint16_t slot) {
    if (slot == 0 || !table_[slot]) return;
    table_[slot] = nullptr;
    FreeSlots().push_back(slot);
}
