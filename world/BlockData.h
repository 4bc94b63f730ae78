#pragma once

#include <cstdint>

#include "world/Block.h"
#include "world/BlockCells.h"

// The content of one cell: a block type (none for an empty cell, air) and the direction it was
// placed in. Two bytes, copied by value: the block type's slot in BlockCells above the two bits
// of the direction, so a 16x16x16 chunk of cells takes 8 KB.
struct BlockData {
    constexpr BlockData() = default;
    BlockData(const Block* block_)
        : cell(Pack(block_, BlockDirection::Z_PLUS)) {}  // NOLINT: a block converts to its cell
    BlockData(const Block* block_, BlockDirection direction_) : cell(Pack(block_, direction_)) {}

    const Block* GetBlock() const { return BlockCells::At(static_cast<uint16_t>(cell >> 2)); }
    void SetDirection(BlockDirection d) {
        cell = static_cast<uint16_t>((cell & ~3u) | static_cast<uint16_t>(d));
    }
    BlockDirection GetDirection() const { return static_cast<BlockDirection>(cell & 3u); }

    bool IsEmpty() const { return cell >> 2 == 0; }
    // The light the block emits; 0 for an empty cell.
    uint8_t GetLight() const {
        const Block* b = GetBlock();
        return b ? b->GetLight() : 0;
    }
    // Empty, or a block of a see-through atlas.
    bool IsAlpha() const {
        const Block* b = GetBlock();
        return b == nullptr || b->IsAlpha();
    }
    bool IsSolid() const {
        const Block* b = GetBlock();
        return b != nullptr && b->IsSolid();
    }
    bool IsFluid() const {
        const Block* b = GetBlock();
        return b != nullptr && b->GetKind() == BlockKind::Fluid;
    }

    friend constexpr bool operator==(const BlockData&, const BlockData&) = default;

  private:
    static uint16_t Pack(const Block* b, BlockDirection d) {
        return static_cast<uint16_t>((b ? b->GetCellSlot() : 0u) << 2 | static_cast<uint16_t>(d));
    }
    uint16_t cell = 0;
};

static_assert(sizeof(BlockData) == 2);
