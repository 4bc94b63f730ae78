#pragma once

#include <array>
#include <cstdint>

class Block;

// The table that lets a cell name its block type in a few bits: every live block type holds a
// slot from construction to destruction, and a cell stores the slot number instead of a pointer.
// Slot 0 is never handed out; it stands for an empty cell. A freed slot is reused by the next
// block type made. Block types are made and destroyed on the main thread only.
class BlockCells {
  public:
    static constexpr int kSlotBits = 14;
    static constexpr int kSlots = 1 << kSlotBits;

    // The block type in a slot; none for slot 0 or a freed one.
    static const Block* At(uint16_t slot) { return table_[slot]; }
    // A free slot now holding `block`. Aborts when every slot is taken: that many live block
    // types is a leak, not a world.
    static uint16_t Acquire(const Block* block);
    static void Release(uint16_t slot);

  private:
    static inline std::array<const Block*, kSlots> table_{};
};
